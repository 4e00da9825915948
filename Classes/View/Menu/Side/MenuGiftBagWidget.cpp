/*
 * Shows one offer pack at a time with its animation and remaining time. updateGiftBag chooses the
 * pack, swaps the animation node and makes the root visible; from then on update refreshes the
 * time on every tenth frame through updateTime, which does nothing while the root is hidden. Only
 * the pack's id and the name of the animation in use are kept here; the pack itself is looked up
 * again for each refresh.
 */
#include "View/Menu/Side/MenuGiftBagWidget.h"

#include <memory>
#include <new>

#include "2d/SkeletonNode.h"
#include "2d/SkeletonStore.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ArmatureDownloadController.h"
#include "Controller/LogController.h"
#include "View/Menu/Side/SideSources.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Text.h"

namespace {
// Shop source of the offer icon.
constexpr int32_t kRechargeSourceGiftBag = 1;
}  // namespace

MenuGiftBagWidget* MenuGiftBagWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) MenuGiftBagWidget());
}

bool MenuGiftBagWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) {
        setContentSize(rootWidget_->getContentSize());
        if (ui_get_child_widget(rootWidget_, "Label_time") == nullptr) ENGINE_ASSERT_LOG();
        rootWidget_->setVisible(false);
    }
    scheduleUpdate();
    return true;
}

void MenuGiftBagWidget::update(float) {
    // The count before the increment is tested, so the first frame refreshes and then every tenth
    // one: 0, 10, 20.
    const int64_t k = frameCounter_++;
    if (k % 10 == 0) updateTime();
}

void MenuGiftBagWidget::updateGiftBag(int giftBagId) {
    const std::shared_ptr<side::GiftPack> pack = side::giftPack(giftBagId);
    // An unknown id changes nothing: a pack already on show stays, with its animation and
    // countdown.
    if (!pack) return;
    // While the stand-by is in use animationName_ holds "json_exchange_1", which differs from the
    // pack's own name, so another call with the same id comes in here and checks the download
    // again. Once the pack's own animation is in use both values match and the running node is
    // kept.
    if (giftBagId != giftBagId_ || pack->buttonAnimation != animationName_) {
        giftBagId_ = giftBagId;
        animationName_ = pack->buttonAnimation;
        if (pack->hasAnimation && ArmatureDownloadController::isArmatureDownloaded(animationName_)) {
            ArmatureDownloadController::addArmature(animationName_);
        } else {
            animationName_ = kStandBy;
            engine::SkeletonStore::getInstance().addFiles(kStandBy, side::kAnimationSheet, side::kAnimationFrames,
                                                          std::string("ui/new/") + kStandBy + ".csb");
        }
        // The old node leaves the root before the new one is added, so two animations never
        // overlap, and the pointer is cleared in case no new node can be made.
        if (giftArmature_ != nullptr) {
            giftArmature_->removeFromParent();
            giftArmature_ = nullptr;
        }
        engine::SkeletonNode* node = engine::SkeletonNode::create(animationName_);
        if (node != nullptr && rootWidget_ != nullptr) {
            // The negative order places the animation behind the root's children of order 0 and
            // above, so it does not cover them.
            node->setLocalZOrder(-1);
            const engine::Size size = rootWidget_->getContentSize();
            node->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            if (engine::SkeletonAnimator* animator = node->getAnimator()) animator->play("exchange");
            rootWidget_->addChild(node);
            // Revealed only once an animation is attached; this is also what lets updateTime pass
            // its first test.
            rootWidget_->setVisible(true);
            giftArmature_ = node;
        }
    }
    // Refreshes the time at once, as the next tenth frame may be several frames away.
    updateTime();
}

void MenuGiftBagWidget::updateTime() {
    if (rootWidget_ == nullptr || !rootWidget_->isVisible()) return;
    const std::shared_ptr<side::GiftPack> pack = side::giftPack(giftBagId_);
    // If the pack is no longer known the label keeps its last text.
    if (!pack) return;
    engine::Text* label = ui_get_child_text(rootWidget_, "Label_time");
    if (label == nullptr) return;
    label->setVisible(true);
    const std::string text = getTimestampDeviationString(pack->endTime, true);
    if (label->getString() != text) label->setString(text);
}

// The shop is opened first and the two log entries follow; a missing manager or logger skips only
// its own part, and the tap still counts as handled.
bool MenuGiftBagWidget::onClick(engine::Touch* touch) {
    if (!ui_is_clicked(rootWidget_, touch)) return false;
    if (UIManager* ui = UIManager::getInstance()) ui->showRechargeLayer();
    if (LogController* log = LogController::getInstance()) {
        log->logRecharge(static_cast<LogController::RechargeSource>(kRechargeSourceGiftBag));
        log->logOperation(LogController::kOperationPurchaseAnimation, "", "");
    }
    return true;
}

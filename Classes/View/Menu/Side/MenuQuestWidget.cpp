/*
 * Opens the support FAQs on a tap and retires the icon when the support session ends. The tap sets
 * faqOpened_; the session-end notice then leads to moveAndHide, which acts only if that flag and
 * the stored setting are both true. Two nodes are involved: the icon inside the widget, and a copy
 * in the guide layer, found by kFlyingTag, which can go on flying while the widget is hidden.
 */
#include <new>

#include "View/Menu/Side/MenuQuestWidget.h"

#include "2d/Call.h"
#include "2d/MoveTo.h"
#include "2d/Parallel.h"
#include "2d/ScaleTo.h"
#include "2d/Sequence.h"
#include "2d/SkeletonNode.h"
#include "Data/LocalDataManager.h"
#include "Plugin/HelpshiftSDK.h"
#include "View/Guide/NewTutorialLayer.h"
#include "View/MainScene.h"
#include "View/Menu/Side/SideSources.h"
#include "View/UIManager.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"

namespace {
// Looked up afresh at each use, also when the flight ends, so no pointer to the layer outlives a
// change of scene; null without a main scene.
engine::Node* guideLayer() {
    MainScene* scene = mainScene();
    return scene != nullptr ? scene->getGuideLayer() : nullptr;
}

// Makes both the icon and its flying copy, so the two look alike at take-off; the caller sets the
// position and the parent.
engine::SkeletonNode* questAnimation() {
    engine::SkeletonNode* node = engine::SkeletonNode::create(MenuQuestWidget::kAnimation);
    if (node == nullptr) return nullptr;
    node->setAnchorPoint(engine::Vec2(0, 0));
    node->setLocalZOrder(500);
    node->setVisible(true);
    if (engine::SkeletonAnimator* animator = node->getAnimator()) animator->play("Animation1");
    return node;
}
}  // namespace

MenuQuestWidget* MenuQuestWidget::create() { return engine::initAutoreleased(new (std::nothrow) MenuQuestWidget()); }

MenuQuestWidget::~MenuQuestWidget() {
    // At shutdown the notification centre may be destroyed before this widget, so it is asked for
    // only while it still exists.
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeObserver(this, kSessionEnd);
}

bool MenuQuestWidget::init() {
    if (!UIWidget::init()) return false;
    initWidget();
    // The lambda captures this, so the registration must be undone in the destructor under the
    // same name.
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onHelpshiftBack(object); }, kSessionEnd);
    return true;
}

void MenuQuestWidget::initWidget() {
    questArmature_ = questAnimation();
    if (questArmature_ == nullptr) return;
    questArmature_->setPosition(engine::Vec2(-4, 0));
    addChild(questArmature_);
}

bool MenuQuestWidget::onClick(engine::Touch* touch) {
    if (!side::animationHit(questArmature_, touch)) return false;
    if (const auto& support = HelpshiftSDK::getInstance()) support->showFAQs();
    // Set even when the support SDK is absent, and not cleared again in this class.
    faqOpened_ = true;
    return true;
}

void MenuQuestWidget::onHelpshiftBack(const engine::Notice&) { moveAndHide(); }

void MenuQuestWidget::moveAndHide() {
    LocalDataManager* local = LocalDataManager::getInstance();
    // Session ends before the FAQs were opened from here, or after the setting was switched off,
    // leave everything as it is.
    if (!faqOpened_ || local == nullptr || !local->userShouldShowQuestIcon()) return;
    engine::Node* guide = guideLayer();
    if (guide == nullptr) return;
    // A copy still in the layer is used again instead of adding a second under the same tag; it
    // then continues from where it is.
    engine::SkeletonNode* flying = dynamic_cast<engine::SkeletonNode*>(guide->getChildByTag(kFlyingTag));
    if (flying == nullptr) {
        flying = questAnimation();
        if (flying == nullptr) return;
        flying->setPosition(getPosition());
        flying->setTag(kFlyingTag);
        guide->addChild(flying);
    }
    // The setting is switched off before the flight starts, so a further session end during that
    // second stops at the test above.
    local->setUserShouldShowQuestIcon(false);
    setVisible(false);
    // Move and shrink run together for 1 s and the removal follows them. The closing call captures
    // nothing and finds the copy by its tag, so it stays valid if this widget is destroyed during
    // the flight.
    flying->runAction(engine::Sequence::create(
        engine::Parallel::create(engine::MoveTo::create(1.0f, engine::Vec2(572, 20)), engine::ScaleTo::create(1.0f, 0.5f)),
        engine::Call::create([] {
            if (engine::Node* layer = guideLayer()) layer->removeChildByTag(kFlyingTag, true);
        })));
}

/*
 * Shows the first-purchase gift as an animated icon with a countdown and opens the purchase window
 * when the icon is tapped. Two paths keep it current: update refreshes the countdown at the pace
 * of the frame counter, while the status notice picks the animation anew. Both read the offer
 * afresh from the user data, so the widget keeps no copy that could go stale.
 */
#include "View/Menu/Side/FirstPurchaseGiftWidget.h"

#include <memory>
#include <new>
#include <string>

#include "2d/SkeletonNode.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Data/User/UserDataManager.h"
#include "Logic/Notices.h"
#include "View/Recharge/FirstPurchaseWindowWidget.h"
#include "View/Menu/Side/HudSideWidgets.h"
#include "View/Menu/Side/SideSources.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Text.h"

namespace {
// Null without a manager as well as without an offer, so callers need only one check.
std::shared_ptr<FirstPurchaseGiftData> offer() {
    UserDataManager* users = UserDataManager::getInstance();
    return users != nullptr ? users->getFirstPurchaseGiftData() : nullptr;
}
}  // namespace

FirstPurchaseGiftWidget* FirstPurchaseGiftWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) FirstPurchaseGiftWidget());
}

// The observer's lambda holds this and would be left dangling if the widget went without removing
// it.
FirstPurchaseGiftWidget::~FirstPurchaseGiftWidget() {
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeObserver(this, notice::kUiFirstPurchaseStatusUpdated);
}

bool FirstPurchaseGiftWidget::init() {
    if (!UIWidget::init()) return false;
    side::buildGiftIcon(this, kLayout, kAnimation, rootWidget_, countdownPanel_, giftArmature_);
    updateGiftArmature(false);
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onGiftStatusUpdated(object); },
        notice::kUiFirstPurchaseStatusUpdated);
    scheduleUpdate();
    return true;
}

void FirstPurchaseGiftWidget::update(float) {
    if (side::tenthFrame(frameCounter_)) updateGift();
}

void FirstPurchaseGiftWidget::initGiftCountdown() {
    if (countdownPanel_ == nullptr) return;
    std::shared_ptr<FirstPurchaseGiftData> gift = offer();
    countdownPanel_->setVisible(gift && gift->canShowCountdown());
}

// The panel's visibility is settled first, and the label is written only while the panel shows.
// Once the expiry time lies before the server's clock the method returns early, so the label keeps
// its last text and no time past the end is written.
void FirstPurchaseGiftWidget::updateGift() {
    std::shared_ptr<FirstPurchaseGiftData> gift = offer();
    if (!gift) return;
    initGiftCountdown();
    if (countdownPanel_ == nullptr || !countdownPanel_->isVisible() || !gift->canShowCountdown()) return;
    const int64_t expiry = gift->getExpireTime();
    if (expiry < side::serverNowMs()) return;
    if (engine::Text* label = ui_get_child_text(countdownPanel_, "Label_12")) {
        label->setVisible(true);
        const std::string text = getTimestampDeviationString(expiry, true);
        if (label->getString() != text) label->setString(text);
    }
}

// Called from init and from the status notice but not from update, so the frame refresh does not
// restart the animation. The icon is hidden without an offer; with one, a claimable gift plays
// "box_get" and any other "box_close".
void FirstPurchaseGiftWidget::updateGiftArmature(bool) {
    if (giftArmature_ == nullptr || giftArmature_->getAnimator() == nullptr) return;
    std::shared_ptr<FirstPurchaseGiftData> gift = offer();
    giftArmature_->setVisible(static_cast<bool>(gift));
    if (!gift) return;
    giftArmature_->getAnimator()->play(gift->isClaimable() ? "box_get" : "box_close");
}

void FirstPurchaseGiftWidget::onGiftStatusUpdated(const engine::Notice&) { updateGiftArmature(false); }

bool FirstPurchaseGiftWidget::onClick(engine::Touch* touch) {
    if (!side::animationHit(giftArmature_, touch)) return false;
    // The offer may have ended since the icon was last updated, so it is looked up again here. The
    // tap counts as taken either way, even when no window opens.
    if (offer()) {
        FirstPurchaseWindowWidget* window = FirstPurchaseWindowWidget::create();
        WindowController* windows = WindowController::getInstance();
        if (window != nullptr && windows != nullptr) windows->showWindowInMiddle(window);
    }
    return true;
}

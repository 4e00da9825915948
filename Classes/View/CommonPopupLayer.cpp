/*
 * Hands callers the main scene's popup layer, routes taps to the window on show and takes the
 * layer off its scene again. A tap goes through the rule of the current window kind, and a
 * dismissing one ends in dismissWith or closeLayer. Both only queue the close; finishClose carries
 * it out on the next tick. A front operation arriving in between goes through reopen, which clears
 * the old state before the worker fills in the new.
 */
#include "View/CommonPopupLayer.h"

#include <new>
#include <utility>

#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "Constants/ui/ui.h"
#include "View/Account/PinCodeFrequencyWindow.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/TouchChainOwner.h"
#include "View/UIManager.h"
#include "View/Window/HeldCall.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Widget.h"

using held_call::giveBack;
using held_call::hold;

namespace {

constexpr const char* kCloseKey = "common_popup_close";

// The running main scene's own, through its getter (found or created there).
CommonPopupLayer* mainSceneLayer() {
    MainScene* scene = mainScene();
    return scene != nullptr ? scene->getCommonPopupLayer() : nullptr;
}

}  // namespace

// ---- Creation.

CommonPopupLayer* CommonPopupLayer::create() {
    auto* layer = new (std::nothrow) CommonPopupLayer();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    // Reached with a null layer when the allocation failed, for which delete does nothing, or with
    // one whose init returned false.
    delete layer;
    return nullptr;
}

CommonPopupLayer* CommonPopupLayer::getPopupLayer() {
    CommonPopupLayer* layer = mainSceneLayer();
    if (layer == nullptr) return nullptr;
    // Must come before the caller's worker runs: reopen resets the kind, the buttons and the
    // actions, which the worker then sets.
    if (layer->closePending) layer->reopen();
    screen_parts::showList(layer, true);
    return layer;
}

// ---- Front operations of the built-in windows.

void CommonPopupLayer::showSpeedupConfirm(std::string titleKey, std::string textKey, engine::Call* confirmAction,
                                          engine::Call* cancelAction) {
    // With no main scene the request is dropped and neither action is retained or run.
    if (CommonPopupLayer* layer = getPopupLayer())
        layer->showSpeedupConfirmWindow(std::move(titleKey), std::move(textKey), confirmAction, cancelAction);
}

void CommonPopupLayer::showSmallInfo(std::string titleKey, std::string textKey) {
    if (CommonPopupLayer* layer = getPopupLayer()) layer->showSmallInfoWindow(std::move(titleKey), std::move(textKey));
}

void CommonPopupLayer::showLargeInfo(std::string titleKey, std::string textKey) {
    if (CommonPopupLayer* layer = getPopupLayer()) layer->showLargeInfoWindow(std::move(titleKey), std::move(textKey));
}

void CommonPopupLayer::showQuestInfo(int questKind) {
    if (CommonPopupLayer* layer = getPopupLayer()) layer->showQuestInfoWindow(questKind);
}

void CommonPopupLayer::showVipConfirm(engine::Call* confirmAction, engine::Call* cancelAction) {
    if (CommonPopupLayer* layer = getPopupLayer()) layer->showVipConfirmWindow(confirmAction, cancelAction);
}

// ---- Life.

CommonPopupLayer::~CommonPopupLayer() {
    // The observer's callback captures a bare this, so it must not outlive the layer.
    engine::NotificationCenter::getInstance().removeObserver(this, PinCodeFrequencyWindow::kExpireOK);
    // A layer closed without closeLayer (closeWindows) still holds its actions.
    giveBackActions();
}

bool CommonPopupLayer::init() {
    if (!TouchChainNodeLayer::init()) return false;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onPincodeFrequencyChanged(object); },
        PinCodeFrequencyWindow::kExpireOK);
    mask = screen_parts::framePopup(this);
    return true;
}

void CommonPopupLayer::update(float) {
    if (mask == nullptr) return;
    engine::Node* bounty = bountyNode();
    engine::Node* richBag = rechargeRichBagNode();
    bool shown = false;
    for (engine::Node* child : getChildren()) {
        // With only the bounty window visible, shown stays false and the mask is hidden; an info
        // window beside it turns the mask on. A null bounty or richBag matches no child, so it
        // excludes nothing.
        if (child == mask || child == bounty || child == richBag) continue;
        if (child->isVisible()) {
            shown = true;
            break;
        }
    }
    mask->setVisible(shown);
}

// The layer's children are its mask and the windows of its slots.
bool CommonPopupLayer::isWindowShowing() {
    // Unlike update, this counts the two windows shown without the mask, so finishClose also keeps
    // a layer reopened for one of them.
    for (engine::Node* child : getChildren()) {
        if (child != mask && child->isVisible()) return true;
    }
    return false;
}

// ---- Taps.

bool CommonPopupLayer::onClick(engine::Touch* touch) {
    switch (windowKind) {
        case kInfo:
            return onInfoClick(infoWindow, "Button_4", true, touch);
        case kCaptureList:
            return onInfoClick(captureListWindow, "Button_close", true, touch);
        case kQuestInfo:
            return onInfoClick(questInfoWindow, "Button_4", false, touch);
        case kVipConfirm:
            return onConfirmClick(vipConfirmWindow, true, touch);
        case kSpeedupConfirm:
            return onConfirmClick(speedupConfirmWindow, false, touch);
        default:
            return onHostedClick(touch);
    }
}

bool CommonPopupLayer::onInfoClick(engine::Widget* window, const char* closeButton, bool runCloseAction,
                                   engine::Touch* touch) {
    if (window == nullptr || !window->isVisible()) return false;
    // A tap beside the window is taken and changes nothing.
    if (!ui_is_clicked(window, touch)) return true;
    // A tap inside the window but off its close button returns false, so it is reported as not
    // consumed.
    if (!ui_child_button_is_clicked(window, closeButton, touch)) return false;
    // The quest window passes false for runCloseAction, so it closes without running an action.
    dismissWith(runCloseAction ? closeAction : nullptr);
    return true;
}

bool CommonPopupLayer::onConfirmClick(engine::Widget* window, bool withCloseButton, engine::Touch* touch) {
    if (window == nullptr || !window->isVisible()) return false;
    if (!ui_is_clicked(window, touch)) return true;
    if (confirmButton != nullptr && ui_button_is_clicked(confirmButton, touch)) {
        dismissWith(confirmAction);
        return true;
    }
    if (cancelButton != nullptr && ui_button_is_clicked(cancelButton, touch)) {
        dismissWith(cancelAction);
        return true;
    }
    if (withCloseButton && ui_child_button_is_clicked(window, "Button_3", touch)) {
        // Closes with neither the confirm nor the cancel action run; both are given back.
        closeLayer();
        return true;
    }
    return false;
}

// The removal waits for the next tick, so an action run through the action
// system would be dropped with the layer before its first step; it runs here
// instead, after the close is asked, so that what it opens stays.
void CommonPopupLayer::dismissWith(engine::Call* action) {
    // closeLayer gives back the layer's reference, which may be the last. With a count of 1, this
    // makes it 2, closeLayer brings it to 1, and the release after execute ends it.
    if (action != nullptr) action->retain();
    closeLayer();
    if (action != nullptr) {
        // If the action calls a front operation, closePending is already set, so getPopupLayer
        // reopens this layer and finishClose finds the new window.
        action->execute();
        action->release();
    }
}

// ---- Closing.

void CommonPopupLayer::closeLayer() {
    // The actions go even when requestClose then returns early because a close is already pending
    // or the layer has no parent.
    giveBackActions();
    requestClose();
}

void CommonPopupLayer::closeWindows() { requestClose(); }

void CommonPopupLayer::onPincodeFrequencyChanged(const engine::Notice&) { closeLayer(); }

void CommonPopupLayer::requestClose() {
    // Off the scene there is nothing to close.
    if (closePending || getParent() == nullptr) return;
    closePending = true;
    reopenedWhileClosing = false;
    // Waiting for the tick keeps the layer in place while the tap handler that asked for the close
    // is still running.
    scheduleOnce([this](float) { finishClose(); }, 0, kCloseKey);
}

void CommonPopupLayer::finishClose() {
    // Cleared first, so that a layer that stays is not reopened, and its windows hidden, by the
    // next front operation.
    closePending = false;
    // Both conditions count: if a front operation reopened the layer but its worker produced no
    // visible window, the layer is still removed.
    const bool keep = reopenedWhileClosing && isWindowShowing();
    reopenedWhileClosing = false;
    if (keep) return;
    engine::Node* parent = getParent();
    if (parent == nullptr) return;
    // Kept alive until the frame ends: the removal drops the scene's hold.
    retain();
    autorelease();
    auto* scene = dynamic_cast<MainScene*>(parent);
    // doCloseLayer works by tag, so this first makes sure that the scene's child under kTag is
    // this very layer.
    if (scene != nullptr && scene->getChildByTag(kTag) == this) {
        scene->doCloseLayer(kTag);
        return;
    }
    // Under another parent the touch-chain entry is taken out by priority before the node itself
    // is removed.
    if (auto* owner = dynamic_cast<TouchChainOwner*>(parent)) owner->removeTouchChainNode(getTouchChainPriority());
    removeFromParentAndCleanup(true);
}

// closePending stays set, so the queued tick still decides whether the layer stays. A second front
// operation before that tick comes through here again and hides the first one's window. The slots
// keep their hidden windows for reuse.
void CommonPopupLayer::reopen() {
    hideAllWindows();
    giveBackActions();
    cancelButton = nullptr;
    confirmButton = nullptr;
    windowKind = kNoWindow;
    reopenedWhileClosing = true;
}

void CommonPopupLayer::hideAllWindows() {
    for (engine::Node* child : getChildren()) child->setVisible(false);
}

void CommonPopupLayer::showWithMask(engine::Node* window) {
    window->setVisible(true);
    // Shows the mask at once instead of leaving it to the next update.
    if (mask != nullptr) mask->setVisible(true);
}

void CommonPopupLayer::giveBackActions() {
    giveBack(confirmAction);
    giveBack(cancelAction);
    giveBack(closeAction);
}

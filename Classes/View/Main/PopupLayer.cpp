// The popup layer's frame: building it, the window stack, tap routing and the
// effect holder. The built-in windows live in the PopupLayer*.cpp files beside.

#include "View/Main/PopupLayer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <new>

#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "Constants/AccountConstants.h"
#include "Constants/AppConstants.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/PopupEffectController.h"
#include "Controller/WindowController.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "View/MainScene.h"
#include "View/Notices.h"
#include "View/ScreenParts.h"
#include "View/Widget/Village/SentryTowerAlarmSprite.h"
#include "View/Window/AbstractWindowWidget.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

namespace {

// The mask's opacity for a window's float opacity: the fraction dropped,
// held within 0 to 255 (a bad value gives the default).
uint8_t maskOpacityOf(float opacity) {
    // Checked before the clamp, which passes NaN through, and converting NaN to an integer is
    // undefined. An infinity gives the default too, not 255; 175.9 gives 175, 300 gives 255 and -5
    // gives 0.
    if (!std::isfinite(opacity)) return PopupLayer::kDefaultMaskOpacity;
    return static_cast<uint8_t>(std::clamp(opacity, 0.0f, 255.0f));
}

}  // namespace

PopupLayer* PopupLayer::create() {
    auto* layer = new (std::nothrow) PopupLayer();
    // init can fail only in the base class, before the layer has registered with the controllers
    // or the notification center. On success the caller gets an autoreleased layer and must retain
    // it or add it to a parent to keep it.
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

const std::vector<std::string>& PopupLayer::observedNotifications() {
    // The same names as the rows in addObservers. Nothing ties the two lists together, so a name
    // added to one has to be added to the other by hand.
    static const std::vector<std::string> names = {
        UI_ERROR_MESSAGE,
        LOGIC_ERROR_MESSAGE,
        notice::kUiExchangeOk,
        notice::kUiExchangeError,
        "ui_back_pressed",
        UI_PUSH_REGISTER_CONFIRM_EMAIL,
        APP_WILL_AUTO_RETRY,
        APP_DID_AUTO_RETRY,
        APP_AUTO_RETRY_EXPIRED,
        APP_WILL_AUTO_RECONNECT,
        APP_DID_AUTO_RECONNECT,
        APP_AUTO_RECONNECT_EXPIRED,
        notice::kUiCloseAllWindow,
        AbstractWindowWidget::kCloseWindowNotification,
        notice::kUiTickTaskVipBoxReward,
        UserManager::kBlacklistAdded,
    };
    return names;
}

PopupLayer::~PopupLayer() {
    // Cleared only while it still points here: if another layer has registered since, its
    // registration must survive the end of this one.
    if (PopupEffectController* effects = PopupEffectController::getInstance();
        effects != nullptr && effects->getPopupLayer() == this) {
        effects->setPopupLayer(nullptr);
    }
    if (WindowController* controller = WindowController::getInstance();
        controller != nullptr && controller->getPopupLayer() == this) {
        controller->setPopupLayer(nullptr);
    }
    // Every name at once: the list of names may be gone at the exit.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    for (engine::Action* action : {messageShowAction, messageHideAction}) {
        if (action != nullptr) action->release();
    }
    // Storing null releases the action held and empties the slot.
    storeAction(confirmAction, nullptr);
    storeAction(cancelAction, nullptr);
    // The stack holds plain pointers without references, so emptying it releases no window.
    std::vector<AbstractWindowWidget*>().swap(windows);
}

bool PopupLayer::init() {
    if (!TouchChainNodeLayer::init()) return false;
    if (PopupEffectController* effects = PopupEffectController::getInstance()) effects->setPopupLayer(this);
    if (WindowController* controller = WindowController::getInstance()) controller->setPopupLayer(this);
    addObservers();

    setContentSize(visibleSize);
    setAnchorPoint(engine::Vec2(0, 0));
    setPosition(engine::Vec2(0, 0));
    setVisible(true);

    // One mask serves every window. Its order 9998 lies just under the dialogs at 9999 and the
    // stacked windows from 10000, and above the alarm at 1.
    maskLayer = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height), kMaskZOrder,
                                      kDefaultMaskOpacity);

    initWindow();

    sentryTowerAlarm = SentryTowerAlarmSprite::create();
    if (sentryTowerAlarm != nullptr) addChild(sentryTowerAlarm, kAlarmZOrder);

    // Window orders only grow, so the effects stay on top until 990000 windows have been stacked,
    // when the order would reach 1000000.
    popupEffectNode = engine::Node::create();
    popupEffectNode->setContentSize(visibleSize);
    popupEffectNode->setAnchorPoint(engine::Vec2(0, 0));
    popupEffectNode->setPosition(engine::Vec2(0, 0));
    addChild(popupEffectNode, kEffectZOrder);

    windowOrder = kFirstWindowOrder;
    // Without this update would not run each frame and the auto-retry bar would stand still.
    scheduleUpdate();
    return true;
}

void PopupLayer::addObservers() {
    using Handler = void (PopupLayer::*)(const engine::Notice&);
    struct Row {
        const char* name;
        Handler handler;
    };
    const Row rows[] = {
        {UI_ERROR_MESSAGE, &PopupLayer::onMessageUpdated},
        {LOGIC_ERROR_MESSAGE, &PopupLayer::onErrorUpdated},
        {notice::kUiExchangeOk, &PopupLayer::showExchangeOK},
        {notice::kUiExchangeError, &PopupLayer::showExchangeError},
        {"ui_back_pressed", &PopupLayer::onBackPressed},
        {UI_PUSH_REGISTER_CONFIRM_EMAIL, &PopupLayer::onRegisterConfirmed},
        {APP_WILL_AUTO_RETRY, &PopupLayer::onAppWillAutoRetry},
        {APP_DID_AUTO_RETRY, &PopupLayer::onAppDidAutoRetry},
        {APP_AUTO_RETRY_EXPIRED, &PopupLayer::onAppAutoRetryExpired},
        {APP_WILL_AUTO_RECONNECT, &PopupLayer::onAppWillAutoReconnect},
        {APP_DID_AUTO_RECONNECT, &PopupLayer::onAppDidAutoReconnect},
        {APP_AUTO_RECONNECT_EXPIRED, &PopupLayer::onAppAutoReconnectExpired},
        {notice::kUiCloseAllWindow, &PopupLayer::onCloseAllWindow},
        {AbstractWindowWidget::kCloseWindowNotification, &PopupLayer::onCloseWindow},
        {notice::kUiTickTaskVipBoxReward, &PopupLayer::onVipBoxReward},
        {UserManager::kBlacklistAdded, &PopupLayer::onAddBlacklist},
    };
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    for (const Row& row : rows) {
        const Handler handler = row.handler;
        // The handler is captured by value because the table is local and gone once this method
        // returns. The layer itself is the observer key, which lets the destructor drop all these
        // callbacks, each holding a bare pointer to it, in one call.
        centre.addObserver(
            this, [this, handler](const engine::Notice& payload) { (this->*handler)(payload); }, row.name);
    }
}

// ---- The built-in windows.

engine::Vec2 PopupLayer::layerCentre() const {
    return engine::Vec2(getContentSize().width / 2, getContentSize().height / 2);
}

engine::Widget* PopupLayer::addBuiltInWindow(const char* layout, const engine::Vec2& centre, int zOrder) {
    engine::Widget* window = nullptr;
    addWidget(this, window, layout, centre);
    if (window == nullptr) return nullptr;
    // With the anchor in the middle, the point given to addWidget is the window's centre and not a
    // corner.
    window->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    window->setVisible(false);
    window->setLocalZOrder(zOrder);
    return window;
}

engine::Widget* PopupLayer::requiredChild(engine::Widget* root, const char* name, const char* function) {
    engine::Widget* child = ui_get_child_widget(root, name);
    // Only logs: the null is still returned, so callers have to test the result. The logged line
    // number is this one, which is why the caller passes its own function name.
    if (child == nullptr) engine::Log::assertion(__FILE__, function, __LINE__);
    return child;
}

bool PopupLayer::isDismissTap(engine::Widget* dialog, const char* otherName, engine::Touch* touch) {
    // A tap outside the dialog dismisses it before any child is looked at; the two tests below
    // matter only for taps inside.
    if (!ui_is_clicked(dialog, touch)) return true;
    if (ui_child_is_clicked(dialog, kCloseButton, touch)) return true;
    return otherName != nullptr && ui_child_is_clicked(dialog, otherName, touch);
}

// ---- Actions held for the built-in windows.

void PopupLayer::storeAction(engine::Call*& slot, engine::Call* action) {
    if (slot == action) return;
    // Retained before the old action is released, so the new one survives even if the old one was
    // what kept it alive.
    if (action != nullptr) action->retain();
    if (slot != nullptr) slot->release();
    slot = action;
}

void PopupLayer::startAction(engine::Call* action) {
    if (action != nullptr) runAction(action);
}

void PopupLayer::startAndDrop(engine::Call*& slot) {
    engine::Call* action = slot;
    if (action == nullptr) return;
    // The slot is emptied before the action runs, so the same stored action cannot be started a
    // second time from here. The layer's reference is given up only after runAction, which keeps
    // the action alive throughout that call.
    slot = nullptr;
    runAction(action);
    action->release();
}

// ---- The mask.

void PopupLayer::showMaskFor(AbstractWindowWidget* window) {
    if (maskLayer == nullptr || window == nullptr) return;
    maskLayer->setOpacity(maskOpacityOf(window->getMaskOpacity()));
    maskLayer->setVisible(true);
}

void PopupLayer::resetMask() {
    if (maskLayer == nullptr) return;
    // Also drops the opacity the last window asked for, unlike hideMask, which leaves it;
    // showMaskFor sets the opacity anew in either case.
    maskLayer->setOpacity(kDefaultMaskOpacity);
    maskLayer->setVisible(false);
}

void PopupLayer::hideMask() {
    if (maskLayer != nullptr) maskLayer->setVisible(false);
}

// ---- The window stack.

void PopupLayer::showWindow(AbstractWindowWidget* window) {
    if (window == nullptr) return;
    if (window->getParent() != nullptr) {
        engine::Log::error("PopupLayer::showWindow: the window already has a parent");
        return;
    }
    // Must come before the push: it works on the last entry of the stack, which afterwards would
    // be the new window itself.
    hideLatestWindow();
    window->setAnchorPoint(engine::Vec2(0, 1));
    // With the top left anchor this puts the window's top edge 170 below the layer's top: a height
    // of 1000 gives y 830.
    window->setPosition(engine::Vec2(0, getContentSize().height - 170));
    window->setTag(windowOrder);
    window->setLocalZOrder(windowOrder);
    window->setVisible(true);
    addChild(window, windowOrder, windowOrder);
    windows.push_back(window);
    // Orders are not handed out twice: after 10000 and 10001, closing 10001 still makes the next
    // window 10002, so a late close request for 10001 finds nothing instead of hitting the newer
    // window.
    ++windowOrder;
    // Comes last because hideLatestWindow may just have hidden the mask, and the opacity has to be
    // that of the new window.
    showMaskFor(window);
}

void PopupLayer::hideLatestWindow() {
    if (windows.empty()) return;
    AbstractWindowWidget* top = windows.back();
    // A top window that is not auto-hide stays visible under the next one, and the mask is left
    // alone with it.
    if (top == nullptr || !top->isAutoHide()) return;
    top->setVisible(false);
    hideMask();
}

void PopupLayer::showLatestWindow() {
    if (windows.empty()) return;
    AbstractWindowWidget* top = windows.back();
    if (top == nullptr) return;
    top->setVisible(true);
    showMaskFor(top);
}

void PopupLayer::removeStackedWindow(AbstractWindowWidget* window) {
    auto it = std::find(windows.begin(), windows.end(), window);
    if (it == windows.end()) return;
    // Taken off the stack first, so that the overridden removeChild no longer finds it and only
    // detaches the node. Mask and next window are left to the caller.
    windows.erase(it);
    removeChild(window, true);
}

void PopupLayer::closeWindow(int tag) {
    auto it = std::find_if(windows.begin(), windows.end(),
                           [tag](AbstractWindowWidget* w) { return w != nullptr && w->getTag() == tag; });
    if (it == windows.end()) return;
    AbstractWindowWidget* window = *it;
    windows.erase(it);
    removeChild(window, true);
    // Runs even when a lower window was closed. With 10000 and 10001 stacked, closing 10000 resets
    // the mask and showLatestWindow at once brings it back at the opacity of 10001.
    resetMask();
    if (!windows.empty()) showLatestWindow();
}

void PopupLayer::closeAllWindows() {
    if (windows.empty()) return;
    // Windows closed from here may post closes of their own: work on a copy.
    std::vector<AbstractWindowWidget*> closing;
    // The swap empties the stack before the first removal, so removeChild sees no stacked window
    // and does not show the next one in between, and a nested closeAllWindows returns at once.
    closing.swap(windows);
    for (AbstractWindowWidget* window : closing) {
        if (window != nullptr && window->getParent() == this) removeChild(window, true);
    }
    resetMask();
}

void PopupLayer::removeChild(engine::Node* child, bool cleanup) {
    auto it = std::find(windows.begin(), windows.end(), child);
    if (it == windows.end()) {
        TouchChainNodeLayer::removeChild(child, cleanup);
        return;
    }
    // Worked out before the erase, which invalidates the iterator. Only the loss of the top window
    // changes the mask and uncovers the one below; a lower window leaves without any visible
    // change.
    const bool wasTop = it + 1 == windows.end();
    windows.erase(it);
    TouchChainNodeLayer::removeChild(child, cleanup);
    if (!wasTop) return;
    resetMask();
    if (!windows.empty()) showLatestWindow();
}

void PopupLayer::onCloseWindow(const engine::Notice& payload) {
    const auto* map = payload.map();
    if (map == nullptr) return;
    auto it = map->find("id");
    if (it == map->end()) return;
    // The id is the window order that showWindow set as the tag. A notice without a map or an id
    // is dropped above, and an unknown tag is ignored by closeWindow.
    closeWindow(it->second.asInt());
}

void PopupLayer::onCloseAllWindow(const engine::Notice&) { closeAllWindows(); }

bool PopupLayer::isWindowShowing() {
    if (!windows.empty() && windows.back() != nullptr && windows.back()->isVisible()) return true;
    if (confirmWindow != nullptr && confirmWindow->isVisible()) return true;
    if (backWindow != nullptr && backWindow->isVisible()) return true;
    return autoRetryProgressWidget != nullptr && autoRetryProgressWidget->isVisible();
}

MainScene* PopupLayer::getMainScene() {
    engine::Node* parent = getParent();
    if (parent == nullptr) {
        ENGINE_ASSERT_LOG();
        return nullptr;
    }
    // A parent of another class also gives null, but without a log entry, so callers must test the
    // result in both cases.
    return dynamic_cast<MainScene*>(parent);
}

// ---- Taps.

bool PopupLayer::onClick(engine::Touch* touch) {
    // A tap on the message ends it early. Stopping its actions also stops the one that would have
    // hidden it, so it is hidden here by hand. A tap beside it goes on to the windows below.
    if (messageWindow != nullptr && messageWindow->isVisible() && messageWindow->getNumberOfRunningActions() > 0 &&
        ui_is_clicked(messageWindow, touch)) {
        messageWindow->stopAllActions();
        messageWindow->setVisible(false);
        return true;
    }
    // Returns whatever the routing says, so while this dialog shows no tap gets through to the
    // back window or the stack.
    if (confirmWindow != nullptr && confirmWindow->isVisible()) return routeConfirmTap(touch);
    if (backWindow != nullptr && backWindow->isVisible()) return routeBackTap(touch);
    if (!windows.empty()) {
        AbstractWindowWidget* top = windows.back();
        if (top == nullptr) return true;
        // The hooks may close windows themselves: keep the window alive through them.
        top->retain();
        bool consumed = true;
        // onClickAndClose is asked first and a true closes the window. Otherwise onClickAndStay
        // may take the tap, and if it refuses too, the tap counts as consumed only when it lies on
        // the window.
        if (top->onClickAndClose(touch)) {
            // Does nothing if the hook has already closed the window. The lines after it then set
            // the mask for whichever window is on top by now, including one the hook has opened.
            removeStackedWindow(top);
            resetMask();
            if (!windows.empty()) showLatestWindow();
        } else if (!top->onClickAndStay(touch)) {
            consumed = ui_is_clicked(top, touch);
        }
        // May destroy the window, so it must not be used after this.
        top->release();
        if (consumed) return true;
    }
    return autoRetryProgressWidget != nullptr && autoRetryProgressWidget->isVisible();
}

// ---- Frames.

void PopupLayer::update(float dt) {
    TouchChainNodeLayer::update(dt);
    if (autoRetryProgressWidget == nullptr || !autoRetryProgressWidget->isVisible()) return;
    engine::LoadingBar* bar = ui_get_child_loadingbar(autoRetryProgressWidget, kAutoRetryBar);
    if (bar == nullptr) return;
    // Scaled by the frame time, so the speed does not depend on the frame rate: 0.5 s adds 3.25.
    // The cap holds a bar at 99 to 100 instead of 102.25.
    bar->setPercent(std::min(100.0f, bar->getPercent() + kAutoRetryPercentPerSecond * dt));
}

// ---- Popup effects.

void PopupLayer::showPopupEffect(engine::Node* node) {
    if (node == nullptr || popupEffectNode == nullptr) return;
    // A node that already sits in the scene is ignored, since a node can have only one parent.
    if (node->getParent() != nullptr) return;
    popupEffectNode->addChild(node);
}

// Counts the holder's children, so an effect is reported until its node is removed from the
// holder, even if it has finished playing or is invisible.
bool PopupLayer::hasPopupEffect() { return popupEffectNode != nullptr && popupEffectNode->getChildrenCount() > 0; }

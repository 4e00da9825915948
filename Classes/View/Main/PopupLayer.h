#pragma once
// The main scene's popup host: a stack of popup windows over a black mask,
// the standard confirm and out-of-gems window, the short message window, the
// back-key window, the auto-retry overlay of the connection supervisor, the
// watchtower alarm glow and a holder for popup effects.
//
// The main scene creates one and keeps it for its life (tag, local and global
// z-order and touch-chain priority 10025). It registers itself with the
// window controller and the popup-effect controller from init and clears
// that registration in its destructor; other code reaches it through them or
// through the UI facade.
//
// Stacked windows are children of the layer (the scene graph owns them); the
// stack only lists them, bottom first. Each takes the next window order
// (10000 and up, never reused) as its tag and local z-order. The built-in
// windows are built once (the message window by init, the others on first
// use) and then hidden and shown again.
//
// Taps reach it through the touch chain: onClick routes each tap, first match
// wins: a flipping message window, the confirm window, the back window, the
// top stacked window, then the overlay (which swallows every tap).
//
// GL thread only; nothing is locked.

#include <cstdint>
#include <string>
#include <vector>

#include "View/TouchChainNodeLayer.h"
#include "core/Notice.h"

namespace engine {
class Action;
class Call;
class ColorLayer;
class Node;
class Touch;
class Widget;
}  // namespace engine

class AbstractWindowWidget;
class MainScene;
class SentryTowerAlarmSprite;

class PopupLayer : public TouchChainNodeLayer {
public:
    // The layer's place in the main scene: tag, local and global z-order and
    // touch-chain priority.
    static constexpr int kLayerTag = 10025;
    // Tag and local z-order of the first stacked window.
    static constexpr int kFirstWindowOrder = 10000;
    // The mask's opacity when no window sets one.
    static constexpr uint8_t kDefaultMaskOpacity = 175;

    // Local z-orders of the layer's own children.
    static constexpr int kAlarmZOrder = 1;
    static constexpr int kMessageZOrder = 90;
    static constexpr int kMaskZOrder = 9998;
    static constexpr int kDialogZOrder = 9999;
    static constexpr int kEffectZOrder = 1000000;

    // Layout names of the built-in windows.
    static constexpr const char* kMessageLayout = "new/building_8_1";
    static constexpr const char* kDialogLayout = "new/window_g_1";
    static constexpr const char* kAutoRetryLayout = "new/synchronize_1";

    // Widget names of the dialog layout (the confirm and the back window).
    // Title text.
    static constexpr const char* kTitleText = "text_name";
    // Body text.
    static constexpr const char* kBodyText = "text_des";
    // One confirm button without a price; holds kConfirmButton.
    static constexpr const char* kOneButtonPanel = "Panel_1button";
    // One confirm button with a price line; holds kConfirmButton.
    static constexpr const char* kCostPanel = "Panel_cost";
    // The gem price line and the item price line (never shown) of kCostPanel.
    static constexpr const char* kCostGemsPanel = "Panel_costdiamond";
    static constexpr const char* kCostItemPanel = "Panel_costitem";
    // The price text.
    static constexpr const char* kCostText = "text_diamondcost";
    // The confirm button of either one-button panel.
    static constexpr const char* kConfirmButton = "Button_single";
    // The two-button row of the back window: leave, stay.
    static constexpr const char* kTwoButtonPanel = "Panel_2button";
    static constexpr const char* kLeaveButton = "Button_1";
    static constexpr const char* kStayButton = "Button_2";
    // The close corner of the dialog layout.
    static constexpr const char* kCloseButton = "Button_30";
    // Widget names of the message layout.
    static constexpr const char* kMessageIcon = "icon_type";
    static constexpr const char* kMessageText = "text_des";
    // Widget names of the auto-retry overlay.
    static constexpr const char* kAutoRetryText = "Label_8";
    static constexpr const char* kAutoRetryBar = "ProgressBar_4";

    // Per second, in percent: the bar fills in about 15.4 s, a little longer
    // than the supervisor's 15 s of retrying.
    static constexpr float kAutoRetryPercentPerSecond = 6.5f;
    // Prices from this many gems on are confirmed under the default setting.
    static constexpr double kConfirmThreshold = 10000.0;

    static PopupLayer* create();

    ~PopupLayer() override;
    bool init() override;
    // Fills the auto-retry bar while the overlay shows.
    void update(float dt) override;
    // The top stacked window, the confirm window, the back window or the
    // overlay is visible (the message window does not count).
    bool isWindowShowing() override;
    // Routes a tap; true when it was consumed.
    bool onClick(engine::Touch* touch) override;

    // ---- The window stack.
    // Pushes and shows the window (hiding an auto-hide window below it) under
    // the next window order, with the mask at the window's opacity. Nothing
    // for null or a window that already has a parent.
    void showWindow(AbstractWindowWidget* window);
    void showLatestWindow();
    void hideLatestWindow();
    // Removes the stacked window of that tag; nothing when none has it.
    void closeWindow(int tag);
    // Removes every stacked window; the window order keeps counting.
    void closeAllWindows();
    // A stacked window taken off the layer by other code (its own
    // removeFromParent) leaves the stack with it, as a closed one does.
    void removeChild(engine::Node* child, bool cleanup = true) override;
    // "ui_close_window" ({"id": tag}) and "ui_close_all_window".
    void onCloseWindow(const engine::Notice& payload);
    void onCloseAllWindow(const engine::Notice& payload);

    // The parent as the main scene; null (logged) without a parent.
    MainScene* getMainScene();

    // ---- Popup effects: nodes over every window.
    // Adds the node to the effect holder; nothing for null.
    void showPopupEffect(engine::Node* node);
    bool hasPopupEffect();

    // ---- The confirm window. Actions are instant callbacks (or null); the
    // layer keeps one reference to each it stores and runs it on itself, so
    // it fires on the next frame. Virtual so that a recording host can stand
    // in for the UI facade's tests.
    //
    // A confirmation of the text key with a gem price (0 or less: none). Too
    // few gems for the price rounded up show the out-of-gems window instead;
    // the player's setting may start the confirm action at once.
    virtual void showConfirm(const std::string& textKey, double price, engine::Call* confirmAction,
                             engine::Call* cancelAction);
    // The out-of-gems window asking for the amount, whose button opens the
    // recharge screen; nothing below 1 or when the player has the amount.
    virtual void showOutOfCoins(int amount);
    void initConfirmWindow();
    // A confirmation shown goes as a tap beside it would: its cancel action
    // starts, its confirm action is dropped. The screens that asked are
    // closing.
    void dismissConfirm();

    // ---- The message window: flips in, stays a second, flips out.
    // The icon's picture and the text (a text key or a finished text).
    virtual void showMessage(const std::string& icon, const std::string& text);
    // The same with the warning icon.
    virtual void showWarning(const std::string& text);
    virtual void showInfo(const std::string& icon, const std::string& text);
    void initWindow();
    void onMessageUpdated(const engine::Notice& payload);
    void onErrorUpdated(const engine::Notice& payload);
    void showExchangeOK(const engine::Notice& payload);
    void showExchangeError(const engine::Notice& payload);
    void onAddBlacklist(const engine::Notice& payload);
    void onRegisterConfirmed(const engine::Notice& payload);
    void onVipBoxReward(const engine::Notice& payload);

    // ---- The connection overlay and the back window.
    void initAutoRetryProgressWidget();
    void onAppWillAutoRetry(const engine::Notice& payload);
    void onAppDidAutoRetry(const engine::Notice& payload);
    void onAppAutoRetryExpired(const engine::Notice& payload);
    void onAppWillAutoReconnect(const engine::Notice& payload);
    void onAppDidAutoReconnect(const engine::Notice& payload);
    void onAppAutoReconnectExpired(const engine::Notice& payload);
    // The ask-to-leave window; nothing while it shows.
    virtual void showBackWindow();
    void initBackWindow();
    void onBackPressed(const engine::Notice& payload);

    // ---- What the layer shows, for its owner and tests (may be null before
    // first use).
    const std::vector<AbstractWindowWidget*>& getWindows() const { return windows; }
    int getWindowOrder() const { return windowOrder; }
    engine::ColorLayer* getMaskLayer() const { return maskLayer; }
    engine::Widget* getMessageWindow() const { return messageWindow; }
    engine::Widget* getConfirmWindow() const { return confirmWindow; }
    engine::Widget* getBackWindow() const { return backWindow; }
    engine::Widget* getAutoRetryProgressWidget() const { return autoRetryProgressWidget; }
    SentryTowerAlarmSprite* getSentryTowerAlarm() const { return sentryTowerAlarm; }
    engine::Node* getPopupEffectNode() const { return popupEffectNode; }
    engine::Call* getConfirmAction() const { return confirmAction; }
    engine::Call* getCancelAction() const { return cancelAction; }

    // The notifications the layer observes while it lives.
    static const std::vector<std::string>& observedNotifications();

protected:
    PopupLayer() = default;

private:
    void addObservers();
    // A built-in window read from its layout, centred at the point, hidden,
    // taking taps only through the layer's routing, added under the z-order;
    // null (logged) when the layout cannot be read.
    engine::Widget* addBuiltInWindow(const char* layout, const engine::Vec2& centre, int zOrder);
    // The named child of the root; a missing one is logged for the function.
    static engine::Widget* requiredChild(engine::Widget* root, const char* name, const char* function);
    // A tap that dismisses a dialog: beside it, or on its close corner or the
    // other named widget (may be null).
    static bool isDismissTap(engine::Widget* dialog, const char* otherName, engine::Touch* touch);
    engine::Vec2 layerCentre() const;
    // What the out-of-gems button runs: the recharge screen, logged as opened
    // from the out-of-gems window.
    static engine::Call* newRechargeAction();
    // Stores an action in place of the one held (null clears).
    static void storeAction(engine::Call*& slot, engine::Call* action);
    // Runs the stored action on the layer and forgets it; nothing when empty.
    void startAndDrop(engine::Call*& slot);
    void startAction(engine::Call* action);
    // The mask at the window's opacity (fraction dropped), shown.
    void showMaskFor(AbstractWindowWidget* window);
    void resetMask();
    void hideMask();
    void removeStackedWindow(AbstractWindowWidget* window);

    bool routeConfirmTap(engine::Touch* touch);
    bool routeBackTap(engine::Touch* touch);
    // The confirm window centred and shown over the mask.
    void showConfirmWindow();
    void hideConfirmWindow();
    void exitGame();

    // Retry and reconnect share these.
    void beginRetry();
    void endRetry();
    void expireRetry();
    // The screens of the main scene closed, with a confirmation they asked,
    // and the city shown again.
    void resetMainScene();

    engine::Widget* messageWindow = nullptr;
    engine::Widget* confirmWindow = nullptr;
    engine::Widget* backWindow = nullptr;
    engine::ColorLayer* maskLayer = nullptr;
    engine::Action* messageShowAction = nullptr;
    engine::Action* messageHideAction = nullptr;
    engine::Call* confirmAction = nullptr;
    engine::Call* cancelAction = nullptr;
    SentryTowerAlarmSprite* sentryTowerAlarm = nullptr;
    engine::Widget* autoRetryProgressWidget = nullptr;
    std::vector<AbstractWindowWidget*> windows;
    int windowOrder = kFirstWindowOrder;
    engine::Node* popupEffectNode = nullptr;
};

#pragma once
// The one entry through which code outside the screens puts a popup window
// on the screen. It owns no window: each goes to the main scene's popup host
// (PopupLayer), which registers itself here from its init and clears itself
// from its destructor (not retained). Without a host nothing is shown and
// nothing fails. It builds the common alert, confirm and event-confirm
// windows from plain arguments (texts are language keys or finished texts),
// and holds the gem check that opens the out-of-gems window.
//
// GL thread only; no lock. Callback actions passed in may be null; the
// window retains what it keeps.
//
// Use: WindowController::getInstance()->showAlertWindow("A200036", "100082", nullptr, "B100033")

#include <string>

namespace engine {
class Call;
}

class AbstractWindowWidget;
class PopupLayer;

class WindowController {
public:
    // The process-wide instance, made once on first call; null only when it
    // could not be allocated.
    static WindowController* getInstance();

    WindowController(const WindowController&) = delete;
    WindowController& operator=(const WindowController&) = delete;

    bool init() { return true; }

    void setPopupLayer(PopupLayer* layer) { popupLayer_ = layer; }
    PopupLayer* getPopupLayer() const { return popupLayer_; }
    // True when a window shown now is drawn and stays: there is a host, it is
    // in the running scene or in no scene at all, and no scene waits to
    // replace the running one.
    bool isPopupLayerDrawnNow() const;

    // Stacks the window on the host; nothing without either.
    void showWindow(AbstractWindowWidget* window);
    // The same, then the window is centred in the visible area (anchor in
    // its middle).
    void showWindowInMiddle(AbstractWindowWidget* window);

    // True when the player's gems cover the price; otherwise the out-of-gems
    // window opens (with a host) and the answer is false. False without a
    // host or without a city record.
    bool isGoldEnoughOrShowRecharge(int price);
    // The item's gem price times the count, cut to a whole number; false for
    // an unknown item.
    bool isGoldEnoughToBuyItemsOrShowRecharge(int itemId, int count);

    // The common alert: its button runs the callback (may be null) and closes.
    void showAlertWindow(std::string titleKey, std::string message, engine::Call* callback, std::string buttonKey);
    // The same with a message shown as it is, never looked up: a text built
    // from a player's own name or address.
    void showRawAlertWindow(std::string titleKey, std::string text, engine::Call* callback, std::string buttonKey);
    // The common confirmation: the right (confirm) button, the left (cancel)
    // button, and the close button (the close callback, else the cancel one).
    void showConfirmWindow(std::string titleKey, std::string message, engine::Call* confirm, engine::Call* cancel,
                           std::string confirmButtonKey, std::string cancelButtonKey, engine::Call* close);
    // The same whose answers post the named notifications ("" posts nothing).
    void showConfirmWindow(const std::string& titleKey, const std::string& message, const std::string& confirmEvent,
                           const std::string& cancelEvent, const std::string& confirmButtonKey,
                           const std::string& cancelButtonKey, const std::string& closeEvent);

private:
    WindowController() = default;

    PopupLayer* popupLayer_ = nullptr;
};

#pragma once
// The window controller. For now only the common alert window's request:
// until the window host exists, each request goes to the alert display set
// here (the launcher's log line when none is set). GL thread.

#include <functional>
#include <string>

class PopupLayer;

class WindowController {
public:
    // An alert as asked for: title key, message (a key or a text already
    // built), the button's key, and the action its button runs (may be empty).
    struct Alert {
        std::string titleKey;
        std::string message;
        std::string buttonKey;
        std::function<void()> action;
    };
    using AlertDisplay = std::function<void(const Alert&)>;

    // The process-wide instance, made once on first call; null only when it
    // could not be allocated.
    static WindowController* getInstance();

    WindowController(const WindowController&) = delete;
    WindowController& operator=(const WindowController&) = delete;

    // Shows the common alert window with one button.
    void showAlertWindow(const std::string& titleKey, const std::string& message, std::function<void()> action,
                         const std::string& buttonKey);
    // The popup host, not retained: the host sets itself from its init and
    // clears itself from its destructor.
    void setPopupLayer(PopupLayer* layer) { popupLayer_ = layer; }
    PopupLayer* getPopupLayer() const { return popupLayer_; }

    // Replaces the display; an empty one restores the log line. Reset with the engine.
    void setAlertDisplay(AlertDisplay display) { display_ = std::move(display); }

private:
    WindowController() = default;
    static void initInstance();

    AlertDisplay display_;
    PopupLayer* popupLayer_ = nullptr;
};

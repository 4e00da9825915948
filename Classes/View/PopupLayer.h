#pragma once
// The main scene's window host as the UI facade reaches it: confirmations,
// warnings, out-of-gems and short information windows. The host itself comes
// with the window layer; until then every operation shows nothing.
//
// GL thread only.

#include <functional>
#include <string>

class PopupLayer {
public:
    using Callback = std::function<void()>;

    virtual ~PopupLayer() = default;

    // A confirmation with a gem cost; either callback may be empty.
    virtual void showConfirm(const std::string& text, double cost, Callback onConfirm, Callback onCancel) {}
    virtual void showOutOfCoins(int gems) {}
    virtual void showWarning(const std::string& text) {}
    // The text is looked up as a text key when shown: a key or a finished text.
    virtual void showInfo(const std::string& icon, const std::string& text) {}
    virtual void showBackWindow() {}
};

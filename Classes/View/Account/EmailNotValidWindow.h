#pragma once
// Reports the outcome of a credential recovery for an address: a refused or
// an accepted password recovery, or an accepted pin code recovery. No tap
// closes it through canBeClosed; "Button_close" and "Button_ok" hide it and
// answer true. Its mode stays -1, no mode, until updateEmail gives one.
// GL thread only; each host makes it once and keeps it.

#include <string>

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class EmailNotValidWindow : public UIWidget {
public:
    static constexpr const char* kLayout = "new/register_new_17_1";

    static EmailNotValidWindow* create();
    bool init() override;

    static constexpr int kNoMode = -1;
    static constexpr int kPasswordRefused = 0;  // the server refused a password recovery
    static constexpr int kPasswordSent = 1;     // the server accepted a password recovery
    static constexpr int kPinCodeSent = 2;      // the server accepted a pin code recovery

    // The address is shown as it is; a mode outside 0..2 changes only it.
    void updateEmail(const std::string& email, int mode);
    int getMode() const { return mode_; }
    // Always false.
    bool canBeClosed(engine::Touch* touch);
    bool onClicked(engine::Touch* touch);
    void hideSelf();

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    int mode_ = kNoMode;
};

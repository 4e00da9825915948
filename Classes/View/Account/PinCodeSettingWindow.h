#pragma once
// The menu of an account's pin code: change it (the pin code screen at the
// current-pin entry), choose its expiry, or ask for a forgotten pin. The
// last two hide this window and let the popup layer show the next one a
// frame later. GL thread only; the popup host makes it once and keeps it.

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class PinCodeSettingWindow : public UIWidget {
public:
    static constexpr const char* kLayout = "new/register_new_23_1";

    // Widget names of "new/register_new_23_1".
    static constexpr const char* kLabelTitle = "Label_table";    // title
    static constexpr const char* kButtonChange = "Button_1";     // change the pin code
    static constexpr const char* kButtonExpiry = "Button_2";     // choose the expiry
    static constexpr const char* kButtonForgot = "Button_3";     // forgotten pin code
    static constexpr const char* kButtonClose = "Button_close";  // closes the window

    static PinCodeSettingWindow* create();
    bool init() override;

    bool canBeClosed(engine::Touch* touch);
    // "Button_1" opens the pin code screen and answers true; "Button_2" and
    // "Button_3" queue the next window, hide this one and answer false.
    bool onClicked(engine::Touch* touch);
    void hideSelf();

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
};

#pragma once
// Sets or changes the pin code; "Button_close" closes it. The digits and their
// request come with the account screens. GL thread only.

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class PinCodeSettingWindow : public UIWidget {
public:
    static constexpr const char* kLayout = "new/register_new_22_1";

    static PinCodeSettingWindow* create();
    bool init() override;

    bool canBeClosed(engine::Touch* touch);
    // The digits come with the account screens: always false.
    bool onClicked(engine::Touch* touch);

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
};

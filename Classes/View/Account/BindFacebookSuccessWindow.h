#pragma once
// Tells the player that the social account is now bound to the game account; "Button_yes"
// closes it. GL thread only.

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class BindFacebookSuccessWindow : public UIWidget {
public:
    static constexpr const char* kLayout = "new/register_new_6_1";

    static BindFacebookSuccessWindow* create();
    bool init() override;

    // True when "Button_yes" is tapped.
    bool canBeClosed(engine::Touch* touch);
    // No action: always false.
    bool onClicked(engine::Touch* touch);
    void hideSelf();

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
};

#pragma once
// Sets a bounty in gold on the player's captured hero. Shown by the popup
// host, which closes it on "Button_close". Its confirm button "Button_2" has
// the host hide it and show the hero confirmation of the bounty; the
// slider, the number input and the bounty request come with the hero screens,
// so the amount stays at its start. GL thread only.

#include "View/Widget/UIWidget.h"

namespace engine {
class Button;
class Slider;
class Touch;
class Widget;
}  // namespace engine
class NumTextInputWidget;

class BountyWindowWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/lords_new_18_1";

    static BountyWindowWidget* create();
    bool init() override;

    bool canBeClosed(engine::Touch* touch);
    // "Button_2": the hero confirmation takes this window's place; true.
    bool onClick(engine::Touch* touch);
    double getBounty() const { return bounty_; }

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    engine::Button* inputButton_ = nullptr;
    engine::Button* confirmButton_ = nullptr;
    engine::Slider* slider_ = nullptr;
    NumTextInputWidget* numberInput_ = nullptr;
    double bounty_ = 0;

    void confirm();
};

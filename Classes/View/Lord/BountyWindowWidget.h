#pragma once
// Sets a bounty in gold on the player's captured hero: an amount between the
// minimum bounty (the data constant "max_num_1", its tenth value; 0 without
// it) and the player's whole gold, chosen with the slider or typed in the
// number input, shown with the gold the player keeps. The confirm button has
// the popup host hide this window and show the hero confirmation; its yes
// sends the bounty ("bfc"). With less gold than the minimum the buttons are
// dim and the slider does not move.
//
// Shown by the popup host, which closes it on "Button_close". GL thread only.

#include "View/Widget/UIWidget.h"

namespace engine {
class Button;
class Slider;
class Touch;
class Widget;
struct KeyboardInfo;
}  // namespace engine
class NumTextInputWidget;

// The value held within the bounds (swapped first when low is above high).
double clampd(double value, double low, double high);

class BountyWindowWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/lords_new_18_1";

    static BountyWindowWidget* create();
    bool init() override;

    bool canBeClosed(engine::Touch* touch);
    bool onClick(engine::Touch* touch);
    void onSliderPercentChanged();
    void onKeyboardWillShow(const engine::KeyboardInfo& info);
    void onKeyboardWillHide(const engine::KeyboardInfo& info);
    void onCompleteEdit(double value);
    bool hasEnoughGold() const;
    static double getMinimumBounty();
    void updateBountyGold();
    void updateGoldLabels();

    double getBounty() const { return bounty_; }
    engine::Widget* getRootWidget() const { return rootWidget_; }
    engine::Slider* getSlider() const { return slider_; }
    NumTextInputWidget* getNumberInput() const { return numberInput_; }

private:
    static double gold();
    void confirm();

    engine::Widget* rootWidget_ = nullptr;
    engine::Button* inputButton_ = nullptr;
    engine::Button* confirmButton_ = nullptr;
    engine::Slider* slider_ = nullptr;
    NumTextInputWidget* numberInput_ = nullptr;
    double bounty_ = 0;
};

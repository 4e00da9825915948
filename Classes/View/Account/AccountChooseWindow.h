#pragma once
// The first window of the account functions: create an e-mail account or sign
// in with an existing one. The popup host shows it, sets its mode and closes
// it on "Button_close"; what its buttons start comes with the account screens.
// GL thread only.

#include "View/Widget/UIWidget.h"

namespace engine {
class Button;
class Touch;
class Widget;
}  // namespace engine

class AccountChooseWindow : public UIWidget {
public:
    static constexpr const char* kLayout = "new/register_new_2_1";

    static AccountChooseWindow* create();
    bool init() override;

    // Which question the window asks.
    enum class Mode : int {
        FirstChoice = 0,      // create an account or use an existing one
        CreateAccount = 1,    // create an account
        ExistingAccount = 2,  // sign in with an existing account
    };

    void setMode(Mode mode);
    Mode getMode() const { return mode_; }
    // True when "Button_close" is tapped.
    bool canBeClosed(engine::Touch* touch);
    // The buttons' actions come with the account screens: no tap is used yet.
    bool onClicked(engine::Touch* touch);

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    engine::Widget* haveButton_ = nullptr;
    Mode mode_ = Mode::FirstChoice;
};

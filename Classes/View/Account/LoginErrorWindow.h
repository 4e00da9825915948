#pragma once
// The loading scene's window for the errors of signing in and of the account
// flows before the main scene: a title, a text and one or two buttons chosen
// by the error code. The buttons close it; for the new-game question (107)
// the confirm button restarts the game as a new player.
//
// The loading scene creates it on the first "ui_show_login_error", keeps it
// as a child, fills it with updateContent on every post (the last code wins)
// and passes it every tap. GL thread only.

#include <cstdint>
#include <functional>

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class LoginErrorWindow : public UIWidget {
public:
    static constexpr const char* kLayout = "new/register_new_20_1";

    // Widgets of the layout.
    struct Names {
        static constexpr const char* kTitle = "Label_table";   // the code's title
        static constexpr const char* kText = "Label_text";     // the code's text
        static constexpr const char* kLeftButton = "Button_l";   // 107: "B100034", closes
        static constexpr const char* kRightButton = "Button_r";  // 107: "B100033", restarts
        static constexpr const char* kCentreButton = "Button_c";  // other codes: "B100033", closes
    };

    // The codes the window knows.
    enum Code : int32_t {
        kRefusedLogin6 = 101,   // the server refused the login ("6")
        kRefusedLogin7 = 102,   // the same with "7"
        kRefusedLogin15 = 103,  // the same with "15"
        kEmailNotValid = 106,   // the account controller's e-mail validation failed
        kNewGame = 107,         // the player asks to start a new game
        kPinResetFailed = 109,  // a pin code reset was not confirmed
    };

    static LoginErrorWindow* create();
    ~LoginErrorWindow() override;
    bool init() override;

    // Stores the code and fills the window for it; an unknown code is stored
    // and changes nothing shown.
    void updateContent(int32_t code);
    int32_t getErrorCode() const { return errorCode_; }
    // The action of the shown button hit for the stored code; true when one acted.
    bool onClicked(engine::Touch* touch);
    void hideSelf();

    engine::Widget* getRootWidget() const { return rootWidget_; }

    // The restart as a new player; empty uses the game controller's.
    std::function<void()> restartGame;

private:
    engine::Widget* rootWidget_ = nullptr;
    int32_t errorCode_ = 0;
};

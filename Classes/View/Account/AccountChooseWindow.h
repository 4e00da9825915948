#pragma once
// The window in which a player chooses how to tie the game to an account:
// create an e-mail account, or sign in with an existing e-mail or Facebook
// account. It only chooses: each action hides the window and hands over to
// the create-account window, the switch-account login window (one scheduler
// pass later, after the tap) or the account controller's Facebook sign-in.
//
// The popup host creates it once, keeps it as a child, sets its mode on every
// showing and closes it on "Button_close"; onClicked never asks the host to
// close it. GL thread only.

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class AccountChooseWindow : public UIWidget {
public:
    static constexpr const char* kLayout = "new/register_new_2_1";

    // Widgets of the layout (looked up under the root unless a panel is named).
    struct Names {
        static constexpr const char* kPhoneImage = "Image_phone";    // image "register_001"
        static constexpr const char* kCreateIcon = "Image_gagale";   // in kCreatePanel, "account_icon"
        static constexpr const char* kEmailIcon = "Image_g";         // in kChoicePanel, "account_icon"
        static constexpr const char* kFacebookIcon = "Image_f";      // in kChoicePanel, "facebook_icon"
        static constexpr const char* kTitle = "Label_table";         // title text
        static constexpr const char* kPrompt = "Label_text";         // the mode's prompt
        static constexpr const char* kCreatePanel = "Panel_one";     // create-account panel
        static constexpr const char* kUnusedButton = "Button_y_one"; // in kCreatePanel, always hidden
        static constexpr const char* kCreateButton = "Button_b_one"; // in kCreatePanel, create an account
        static constexpr const char* kChoicePanel = "Panel_tow";     // begin / existing-account panel
        static constexpr const char* kNewButton = "Button_new";      // in kChoicePanel, to CreateAccount
        static constexpr const char* kHaveButton = "Button_have";    // in kChoicePanel, to ExistAccount / Facebook
        static constexpr const char* kEmailButton = "Button_blue";   // in kChoicePanel, e-mail sign-in
        static constexpr const char* kCloseButton = "Button_close";  // closes the window
    };

    // Which question the window asks.
    enum class Mode : int {
        Begin = 0,          // new account or existing account
        CreateAccount = 1,  // offer to create an e-mail account
        ExistAccount = 2,   // the two ways to sign in with an existing account
        // Older names of the same values.
        FirstChoice = Begin,
        ExistingAccount = ExistAccount,
    };

    static AccountChooseWindow* create();
    ~AccountChooseWindow() override;
    bool init() override;

    // Stores the mode and redraws it.
    void setMode(Mode mode);
    Mode getMode() const { return mode_; }
    void updateUI();
    void updateForBegin();
    void updateForCreateAccount();
    void updateForExistAccount();

    // True when "Button_close" is tapped.
    bool canBeClosed(engine::Touch* touch);
    // Runs the action of the control hit; always false (the window hides
    // itself when an action is picked).
    bool onClicked(engine::Touch* touch);

    void createJUXAccount();
    // Opens the switch-account login window one scheduler pass later; a guest
    // confirms first.
    void juxAccountLogin();
    void facebookAccountLogin();
    void bindFacebook();
    void hideSelf();

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    Mode mode_ = Mode::Begin;
};

#pragma once
// The loading scene's e-mail sign-in: the address and the password, a link to
// the forgotten-password window and three lower buttons (new game, support,
// back). "Button_enjoy", bright while both fields hold text, empties the
// player state, stores the address and the password's digest as the only
// binding, tells the loading controller the e-mail login type and asks the
// loading scene to close its windows and log in again. Wrong credentials come
// back from the game server as a login error.
//
// The loading scene creates it, keeps it as a child and passes it every tap.
// GL thread only. The window is the delegate of its two edit boxes, which are
// its descendants and go with it.

#include <string>

#include "View/Widget/UIWidget.h"
#include "ui/EditBox.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class LoginJUXAccountWindow : public UIWidget, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "new/register_new_9_1";

    // Widgets of the layout.
    struct Names {
        static constexpr const char* kLogo = "Image_logo";            // image "register_003"
        static constexpr const char* kUpPanel = "Panel_up";            // the sign-in part
        static constexpr const char* kForgotLink = "Label_fp";         // in kUpPanel, "202604"
        static constexpr const char* kSignInButton = "Button_enjoy";   // in kUpPanel, "B100222"
        static constexpr const char* kEmailPanel = "Panel_email";      // in kUpPanel
        static constexpr const char* kPasswordPanel = "Panel_password";  // in kUpPanel
        static constexpr const char* kRowLabel = "Label_email";        // in both rows
        static constexpr const char* kField = "TextField_email";       // in both rows: the edit box's place
        static constexpr const char* kDownPanel = "Panel_down";        // the lower buttons
        static constexpr const char* kNewGameButton = "Button_1";      // in kDownPanel, "B100223"
        static constexpr const char* kSupportButton = "Button_2";      // in kDownPanel, "B100224"
        static constexpr const char* kBackButton = "Button_3";         // in kDownPanel, "B100245"
    };

    static constexpr int kEmailTag = 1001;
    static constexpr int kPasswordTag = 1002;

    static LoginJUXAccountWindow* create();
    ~LoginJUXAccountWindow() override;
    bool init() override;

    // Runs the action of the control hit and answers true; false for none.
    bool onClicked(engine::Touch* touch);
    // "Button_enjoy" is bright exactly when neither field is empty.
    void updateCheckUI();
    // Whether the window and its e-mail box take touches: a window laid over
    // this one turns it off, or the box under it would take that window's taps.
    void setInputEnabled(bool enabled);

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    const std::string& getEmail() const { return email_; }
    engine::Widget* getRootWidget() const { return rootWidget_; }
    engine::EditBox* getEmailBox() const { return emailBox_; }
    engine::EditBox* getPasswordBox() const { return passwordBox_; }
    engine::Widget* getSignInButton() const { return enjoyButton_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    engine::Widget* emailPanel_ = nullptr;
    engine::Widget* passwordPanel_ = nullptr;
    engine::EditBox* emailBox_ = nullptr;
    engine::EditBox* passwordBox_ = nullptr;
    engine::Widget* enjoyButton_ = nullptr;
    engine::Widget* button1_ = nullptr;
    engine::Widget* button2_ = nullptr;
    engine::Widget* button3_ = nullptr;
    std::string email_;
    std::string password_;

    void keepText(engine::EditBox* box, const std::string& text);
    engine::EditBox* makeBox(engine::Widget* panel, int tag, bool email);
    void signIn();
};

#pragma once
// Switches, from inside the game, to another account that has an e-mail
// login. "Button_mail" (bright once both boxes hold text) asks the game
// server whether the account exists ("checka"); on its yes a confirmation
// offers the switch, which empties the player state and the stored bindings,
// stores the address and the password's digest as the device's e-mail login
// and restarts the game on a new loading scene. The password itself is never
// sent or kept. "Label_down" opens the forgotten-password window instead.
//
// GL thread only. The popup host makes it once and keeps it.

#include <functional>
#include <string>

#include "View/Widget/UIWidget.h"
#include "core/Notice.h"
#include "ui/EditBox.h"

namespace engine {
class EditBox;
class Touch;
class Widget;
}  // namespace engine

class MiniLoginWindow : public UIWidget, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "new/register_new_7_1";
    static constexpr const char* kCheckOK = "MiniLoginWindowCheckAccountOK";
    static constexpr const char* kCheckError = "MiniLoginWindowCheckAccountError";

    static constexpr int kEmailTag = 1001;
    static constexpr int kPasswordTag = 1002;

    // Widget names of "new/register_new_7_1".
    static constexpr const char* kLabelTitle = "Label_table";       // title
    static constexpr const char* kLabelForgot = "Label_down";       // link to the forgotten password
    static constexpr const char* kPanelMail = "Panel_mail";         // holds "Label_mail", "TextField_mail"
    static constexpr const char* kPanelPassword = "Panel_password"; // holds "Label_password", "TextField_password"
    static constexpr const char* kButtonMail = "Button_mail";       // the log-in button
    static constexpr const char* kButtonClose = "Button_close";     // closes the window

    static MiniLoginWindow* create();
    ~MiniLoginWindow() override;
    bool init() override;

    bool canBeClosed(engine::Touch* touch);
    bool onClicked(engine::Touch* touch);
    void updateCheckUI();
    void hideSelf();

    void editBoxEditingDidBegin(engine::EditBox* box) override {}
    void editBoxEditingDidEnd(engine::EditBox* box) override {}
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    void onCheckAccountOK(const engine::Notice& object);
    void onCheckAccountError(const engine::Notice& object);

    const std::string& getEmail() const { return email_; }
    const std::string& getPassword() const { return password_; }
    engine::Widget* getRootWidget() const { return rootWidget_; }
    engine::EditBox* getEmailBox() const { return emailBox_; }
    engine::EditBox* getPasswordBox() const { return passwordBox_; }

private:
    void copyText(engine::EditBox* box, const std::string& text);
    static void switchAccount(const std::string& email, const std::string& digest);

    engine::Widget* rootWidget_ = nullptr;
    engine::EditBox* emailBox_ = nullptr;
    engine::EditBox* passwordBox_ = nullptr;
    engine::Widget* mailButton_ = nullptr;
    std::string email_;
    std::string password_;
};

#pragma once
// The form that creates an e-mail game account and binds the current game
// account to it: the e-mail address and the password twice, checked while
// they are typed. "Button_right" sends the binding with the password's
// digest (the plain password never leaves the window) and waits under the
// request spinner; the answer opens the verify-e-mail notice or an alert,
// and the window hides either way. The popup host creates it once, keeps it
// as a child and closes it on "Button_close" or "Button_left".
//
// GL thread only. The window is the delegate of its three edit boxes, which
// are its descendants and go with it.

#include <string>

#include "View/Widget/UIWidget.h"
#include "core/Notice.h"
#include "ui/EditBox.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class CreateJUXAccountWindow : public UIWidget, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "new/register_new_4_1";

    // Widgets of the layout.
    struct Names {
        static constexpr const char* kTitle = "Label_table";            // "202617"
        static constexpr const char* kText = "Label_text";              // "202618"
        static constexpr const char* kWarning = "Label_w";              // the input check's warning
        static constexpr const char* kEmailPanel = "Panel_email";       // e-mail row
        static constexpr const char* kPasswordPanel = "Panel_password1";  // password row
        static constexpr const char* kConfirmPanel = "Panel_password2";   // confirmation row
        static constexpr const char* kEmailLabel = "Label_mail";        // in kEmailPanel
        static constexpr const char* kPasswordLabel = "Label_password";  // in both password rows
        static constexpr const char* kField = "TextField_email";        // in each row: the edit box's place
        static constexpr const char* kCancelButton = "Button_left";     // closes
        static constexpr const char* kConfirmButton = "Button_right";   // sends the binding
        static constexpr const char* kCloseButton = "Button_close";     // closes
    };

    // Relays of the binding's answer, posted only by the request spinner.
    static constexpr const char* kBindOkNotice = "account_window_bind_account_confirm_ok";
    static constexpr const char* kBindErrorNotice = "account_window_bind_account_confirm_error";

    // The tags of the three edit boxes.
    static constexpr int kEmailTag = 1001;
    static constexpr int kPasswordTag = 1002;
    static constexpr int kConfirmTag = 1003;
    // The shortest password accepted, in characters.
    static constexpr int kMinPasswordLength = 8;

    static CreateJUXAccountWindow* create();
    ~CreateJUXAccountWindow() override;
    bool init() override;

    // True when "Button_close" or "Button_left" is tapped.
    bool canBeClosed(engine::Touch* touch);
    // "Button_right" (bright only when the check passes) sends the binding;
    // always false, the window stays open while it waits.
    bool onClicked(engine::Touch* touch);
    // The warning line and the confirm button's brightness for the typed texts.
    void updatePasswordCheck();
    void hideSelf();

    void editBoxEditingDidBegin(engine::EditBox* box) override;
    void editBoxEditingDidEnd(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    // The answer's relays; the object is the server's value map.
    void onBindAccountConfirmOK(const engine::Notice& object);
    void onBindAccountConfirmError(const engine::Notice& object);

    const std::string& getEmail() const { return email_; }
    const std::string& getPassword() const { return password_; }
    const std::string& getConfirmPassword() const { return confirmPassword_; }

    engine::Widget* getRootWidget() const { return rootWidget_; }
    engine::EditBox* getEmailBox() const { return emailBox_; }
    engine::EditBox* getPasswordBox() const { return passwordBox_; }
    engine::EditBox* getConfirmBox() const { return confirmBox_; }
    engine::Widget* getConfirmButton() const { return rightButton_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    engine::EditBox* emailBox_ = nullptr;
    engine::EditBox* passwordBox_ = nullptr;
    engine::EditBox* confirmBox_ = nullptr;
    engine::Widget* rightButton_ = nullptr;
    std::string email_;
    std::string password_;
    std::string confirmPassword_;

    void keepText(engine::EditBox* box, const std::string& text);
    engine::EditBox* makeBox(const char* panel, int tag, bool email);
};

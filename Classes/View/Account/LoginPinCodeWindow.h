#pragma once
// The loading scene's window that asks for the account's four-digit pin at
// login. It checks nothing itself: four digits become the session's login
// pin (held in memory only), the connection drops and the login starts again
// a frame later; the game server decides. "Button_ok" asks for the forgotten
// pin window for the account's address.
//
// GL thread only. The loading scene makes one per pin demand and removes it
// with its other windows.

#include <string>
#include <vector>

#include "View/Widget/UIWidget.h"
#include "ui/EditBox.h"

namespace engine {
class EditBox;
class Touch;
class Widget;
}  // namespace engine

class LoginPinCodeWindow : public UIWidget, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "new/register_new_24_1";
    static constexpr int kDigits = 4;

    // Widget names of "new/register_new_24_1".
    static constexpr const char* kLabelTitle = "Label_table";  // title
    static constexpr const char* kLabelText = "Label_text";    // explanation
    static constexpr const char* kLabelF = "Label_f";          // starts empty
    static constexpr const char* kButtonOk = "Button_ok";      // forgotten pin
    static constexpr const char* kTextField = "TextField_num"; // place of the edit box
    static constexpr const char* kDotPanel = "Panel_number_";  // followed by 0..3
    static constexpr const char* kDotImage = "Image_d";        // marker inside each panel

    static LoginPinCodeWindow* create();
    ~LoginPinCodeWindow() override;
    bool init() override;

    void setEmail(const std::string& email) { email_ = email; }
    const std::string& getEmail() const { return email_; }
    // "Button_ok": posts "ui_show_forget_pincode_window" with {"email"}; true.
    bool onClicked(engine::Touch* touch);
    void resetPinUI();
    void updatePinUI();
    void updateCheckUI();

    void editBoxEditingDidBegin(engine::EditBox* box) override {}
    void editBoxEditingDidEnd(engine::EditBox* box) override {}
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override {}

    engine::Widget* getRootWidget() const { return rootWidget_; }
    engine::EditBox* getPinEditBox() const { return pinEditBox_; }
    int getPin() const { return pin_; }
    int shownDots() const;

private:

    engine::Widget* rootWidget_ = nullptr;
    engine::EditBox* pinEditBox_ = nullptr;
    std::vector<engine::Widget*> pinDots_;
    engine::Widget* okButton_ = nullptr;
    int pin_ = -1;
    std::string email_;
};

#pragma once
// Asks for the account password before the bound e-mail is changed (purpose
// 0, "mpe") or the device lock is turned on (purpose 1, "dlon"); the request
// carries the password's MD5 digest, never the password. "Button_6" is
// bright only with a password typed and no request waiting; the spinner sits
// on it until the answer, an error or its time-out, and the time-out clears
// the waiting state too, so the button is usable again. Each outcome is told
// in an alert on the next frame; the window never closes itself
// ("Button_6_0" closes it). Until updateEmail sets a purpose it is -1 and a
// tap on the bright "Button_6" starts nothing and answers true, so the host
// closes the window.
//
// GL thread only. The popup host makes it once, keeps it, and calls
// updateEmail at every showing.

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

class ConfirmPasswordWindow : public UIWidget, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "new/register_new_8_1";

    // Relays of the server's answers, posted only by the spinner.
    static constexpr const char* kChangeEmailOK = "ui_change_email_confirm_ok";
    static constexpr const char* kChangeEmailError = "ui_change_email_confirm_error";
    static constexpr const char* kDeviceLockOK = "ui_device_lock_confirm_ok";
    static constexpr const char* kDeviceLockError = "ui_device_lock_confirm_error";
    // The spinner's time-out, owned by this window.
    static constexpr const char* kTimeout = "ConfirmPasswordWindowTimeout";

    // Widget names of "new/register_new_8_1" as this window uses it.
    static constexpr const char* kLabelTitle = "Label_3";      // title of the purpose
    static constexpr const char* kLabelText = "Label_3_0";     // text of the purpose
    static constexpr const char* kButtonConfirm = "Button_6";  // sends
    static constexpr const char* kButtonClose = "Button_6_0";  // closes
    static constexpr const char* kTextField = "TextField_10";  // place of the edit box

    static ConfirmPasswordWindow* create();
    ~ConfirmPasswordWindow() override;
    bool init() override;

    enum Purpose : int {
        kNoPurpose = -1,
        kChangeEmail = 0,       // the password guards an e-mail change
        kTurnOnDeviceLock = 1,  // the password guards turning the device lock on
    };

    void updateEmail(const std::string& email, int purpose);
    void updateUI();
    int getPurpose() const { return purpose_; }
    const std::string& getEmail() const { return email_; }
    bool isRequestPending() const { return requestPending_; }

    bool canBeClosed(engine::Touch* touch);
    bool onClicked(engine::Touch* touch);
    void updateCheckUI();
    void hideSelf();

    void editBoxEditingDidBegin(engine::EditBox* box) override {}
    void editBoxEditingDidEnd(engine::EditBox* box) override {}
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    void onChangeEmailConfirmOK(const engine::Notice& object);
    void onChangeEmailConfirmError(const engine::Notice& object);
    void onDeviceLockConfirmOK(const engine::Notice& object);
    void onDeviceLockConfirmError(const engine::Notice& object);
    void onTimeout(const engine::Notice& object);

    engine::Widget* getRootWidget() const { return rootWidget_; }
    engine::EditBox* getPasswordBox() const { return passwordBox_; }

private:
    void doChangeEmail();
    void doTurnOnDeviceLock();
    // The confirm button's spinner over send, which it waits for.
    void waitFor(const char* answer, const char* answerRelay, const char* error, const char* errorRelay,
                 const std::function<void()>& send);
    void alertOnError(const engine::Notice& object, const char* titleKey, const char* textKey);

    engine::Widget* rootWidget_ = nullptr;
    engine::EditBox* passwordBox_ = nullptr;
    engine::Widget* confirmButton_ = nullptr;
    std::string email_;
    std::string password_;
    bool requestPending_ = false;
    int purpose_ = kNoPurpose;
};

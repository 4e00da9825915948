#pragma once
// Starts the recovery of a forgotten account password at the account web
// server: one HTTP GET whose only parameter holds the typed address and the
// player's language, enciphered with the account-parameter key. "Button_6"
// is bright with an address typed and no request waiting; a spinner turns on
// it until the answer. Either answer hides the window (the account controller
// judges and reports it). "Button_6_0" posts the close and hides the window.
//
// GL thread only. Each host makes it once and keeps it (the typed address
// stays between showings). The HTTP client's time-outs (2 s to connect, 10 s
// for the exchange) guarantee an answer.

#include <string>

#include "View/Widget/UIWidget.h"
#include "core/Notice.h"
#include "net/HttpRequest.h"
#include "ui/EditBox.h"

namespace engine {
class EditBox;
class Node;
class Sprite;
class Touch;
class Widget;
}  // namespace engine

// The recovery request shared with the forgotten pin code window.
namespace account_recovery {
inline constexpr const char* kPasswordUrl = "http://%s:%d/JUXWebServer/ForgetEmailPassword?p=";
inline constexpr const char* kPinCodeUrl = "http://%s:%d/JUXWebServer/ForgetPinCode?p=";
inline constexpr int kConnectTimeoutSeconds = 2;
inline constexpr int kReadTimeoutSeconds = 10;

// {"email": ..., "language": ...} with both values escaped as JSON strings.
std::string parameterJson(const std::string& email, const std::string& language);
// The whole address: the URL form filled with the account server's host and
// port, then the enciphered, Base64 and percent-encoded parameter. Nothing of
// it is logged.
std::string requestUrl(const char* urlFormat, const std::string& email);
// Sends the GET with the recovery time-outs set on the shared client.
void send(const char* urlFormat, const std::string& email, engine::HttpResponseCallback callback);
}  // namespace account_recovery

class ForgetPasswordWindow : public UIWidget, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "new/register_new_8_1";

    // Widget names of "new/register_new_8_1" as this window uses it.
    static constexpr const char* kLabelTitle = "Label_3";      // title
    static constexpr const char* kLabelText = "Label_3_0";     // explanation
    static constexpr const char* kButtonSend = "Button_6";     // sends
    static constexpr const char* kButtonClose = "Button_6_0";  // closes
    static constexpr const char* kTextField = "TextField_10";  // place of the edit box

    static ForgetPasswordWindow* create();
    ~ForgetPasswordWindow() override;
    bool init() override;
    void onExit() override;
    void update(float dt) override;

    // Nothing: the typed address stays.
    void onShow() {}
    // "Button_6_0": posts the close, hides the window, true. The bright
    // "Button_6": sends, false. Else false.
    bool onClicked(engine::Touch* touch);
    void updateCheckUI();
    void hideSelf();
    bool isRequestPending() const { return requestPending_; }

    void editBoxEditingDidBegin(engine::EditBox* box) override {}
    void editBoxEditingDidEnd(engine::EditBox* box) override {}
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;
    const std::string& getEmail() const { return email_; }

    void doOnEmailValidateCompleteOK(const engine::Notice& object);
    void doOnEmailValidateCompleteError(const engine::Notice& object);

    engine::Widget* getRootWidget() const { return rootWidget_; }
    engine::EditBox* getEmailBox() const { return emailBox_; }
    engine::Sprite* getSpinner() const { return spinner_; }

private:
    void sendRequest();
    void finish();

    engine::Widget* rootWidget_ = nullptr;
    engine::EditBox* emailBox_ = nullptr;
    engine::Widget* sendButton_ = nullptr;
    std::string email_;
    engine::Sprite* spinner_ = nullptr;
    bool requestPending_ = false;
};

#pragma once
// Offers to reset a forgotten pin code by mail for the bound address (or the
// one setEmail gives): "Button_yes" sends the recovery request to the account
// web server (see ForgetPasswordWindow.h) and shows a spinner on itself
// until the answer. An accepted answer shows the notice of the sent mail;
// any judged answer hides the window; an answer without "status" leaves it
// open and ready to send again; a failed request (refused, time-out, not
// 200) is reported in an alert and as a login error. "Button_close" and
// "Button_no" close it through canBeClosed.
//
// GL thread only. Each host makes it once and keeps it.

#include <string>

#include "View/Widget/UIWidget.h"
#include "core/Notice.h"

namespace engine {
class Sprite;
class Touch;
class Widget;
}  // namespace engine

class ForgetPinCodeWindow : public UIWidget {
public:
    static constexpr const char* kLayout = "new/register_new_21_1";

    // Widget names of "new/register_new_21_1".
    static constexpr const char* kLabelTitle = "Label_table";    // title
    static constexpr const char* kLabelFirst = "Label_1";        // first line
    static constexpr const char* kLabelSecond = "Label_2";       // second line
    static constexpr const char* kLabelEmail = "Label_email";    // the address
    static constexpr const char* kButtonSend = "Button_yes";     // sends
    static constexpr const char* kButtonNo = "Button_no";        // closes
    static constexpr const char* kButtonClose = "Button_close";  // closes

    static ForgetPinCodeWindow* create();
    ~ForgetPinCodeWindow() override;
    bool init() override;
    void update(float dt) override;

    void setEmail(const std::string& email);
    bool canBeClosed(engine::Touch* touch);
    // The bright "Button_yes": sends and answers true; else false.
    bool onClicked(engine::Touch* touch);
    void updateCheckUI();
    void hideSelf();
    bool isRequestPending() const { return requestPending_; }
    const std::string& getEmail() const { return email_; }

    void doOnResetPinCodeConfirmSuccess(const engine::Notice& object);
    void doOnResetPinCodeConfirmError(const engine::Notice& object);

    engine::Widget* getRootWidget() const { return rootWidget_; }
    engine::Sprite* getSpinner() const { return spinner_; }

private:
    void stopWaiting();

    engine::Widget* rootWidget_ = nullptr;
    engine::Widget* sendButton_ = nullptr;
    engine::Sprite* spinner_ = nullptr;
    bool requestPending_ = false;
    std::string email_;
};

#pragma once
// Offers to reset a forgotten pin code by mail. "Button_close" and "Button_no"
// close it; "Button_yes" answers true (its request comes with the account
// screens). GL thread only.

#include <string>

#include "View/Widget/UIWidget.h"

namespace engine {
class Node;
class Touch;
class Widget;
}  // namespace engine

class ForgetPinCodeWindow : public UIWidget {
public:
    static constexpr const char* kLayout = "new/register_new_21_1";

    static ForgetPinCodeWindow* create();
    bool init() override;

    bool canBeClosed(engine::Touch* touch);
    bool onClicked(engine::Touch* touch);
    bool isRequestPending() const { return requestPending_; }
    const std::string& getEmail() const { return email_; }

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    engine::Widget* sendButton_ = nullptr;
    engine::Node* requestIndicator_ = nullptr;
    bool requestPending_ = false;
    std::string email_;
};

#pragma once
// Asks for the address of a forgotten password. "Button_6_0" closes it and
// posts "ui_close_forget_password_window"; the request of "Button_6" and the
// edit box come with the account screens. GL thread only.

#include <string>

#include "View/Widget/UIWidget.h"
#include "ui/EditBox.h"

namespace engine {
class EditBox;
class Node;
class Touch;
class Widget;
}  // namespace engine

class ForgetPasswordWindow : public UIWidget, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "new/register_new_8_1";

    static ForgetPasswordWindow* create();
    bool init() override;

    // "Button_6_0": posts the close, hides the window, true; else false.
    bool onClicked(engine::Touch* touch);
    void hideSelf();
    bool isRequestPending() const { return requestPending_; }

    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    const std::string& getEmail() const { return email_; }

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    engine::EditBox* emailBox_ = nullptr;
    engine::Widget* sendButton_ = nullptr;
    std::string email_;
    engine::Node* requestIndicator_ = nullptr;
    bool requestPending_ = false;
};

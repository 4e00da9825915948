#pragma once
// The form that creates an e-mail game account: e-mail, password and its
// confirmation. The popup host closes it on "Button_close" or "Button_left";
// the request of "Button_right" and the edit boxes come with the account
// screens. The typed texts are kept by the boxes' tags. GL thread only.

#include <string>

#include "View/Widget/UIWidget.h"
#include "ui/EditBox.h"

namespace engine {
class EditBox;
class Node;
class Touch;
class Widget;
}  // namespace engine

class CreateJUXAccountWindow : public UIWidget, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "new/register_new_4_1";

    static CreateJUXAccountWindow* create();
    bool init() override;

    // The tags of the three edit boxes.
    static constexpr int kEmailTag = 1001;
    static constexpr int kPasswordTag = 1002;
    static constexpr int kConfirmTag = 1003;

    bool canBeClosed(engine::Touch* touch);
    // The request comes with the account screens: always false.
    bool onClicked(engine::Touch* touch);
    void hideSelf();

    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;

    const std::string& getEmail() const { return email_; }
    const std::string& getPassword() const { return password_; }
    const std::string& getConfirmPassword() const { return confirmPassword_; }

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    engine::EditBox* emailBox_ = nullptr;
    engine::EditBox* passwordBox_ = nullptr;
    engine::EditBox* confirmBox_ = nullptr;
    engine::Node* requestIndicatorNode_ = nullptr;
    engine::Widget* rightButton_ = nullptr;
    std::string email_;
    std::string password_;
    std::string confirmPassword_;

    void keepText(engine::EditBox* box, const std::string& text);
};

#pragma once
// Signs in with another e-mail account from inside the game. The popup host
// closes it on "Button_close"; the login of "Button_mail" and its edit boxes
// come with the account screens. GL thread only.

#include <string>

#include "View/Widget/UIWidget.h"
#include "ui/EditBox.h"

namespace engine {
class EditBox;
class Node;
class Touch;
class Widget;
}  // namespace engine

class MiniLoginWindow : public UIWidget, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "new/register_new_7_1";

    static MiniLoginWindow* create();
    bool init() override;

    static constexpr int kEmailTag = 1001;
    static constexpr int kPasswordTag = 1002;

    bool canBeClosed(engine::Touch* touch);
    // The login comes with the account screens: always false.
    bool onClicked(engine::Touch* touch);

    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

    const std::string& getEmail() const { return email_; }
    const std::string& getPassword() const { return password_; }

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    engine::Node* requestIndicatorNode_ = nullptr;
    engine::EditBox* emailBox_ = nullptr;
    engine::EditBox* passwordBox_ = nullptr;
    engine::Widget* mailButton_ = nullptr;
    std::string email_;
    std::string password_;
};

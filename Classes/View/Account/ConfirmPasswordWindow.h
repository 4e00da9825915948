#pragma once
// Asks for the password before the e-mail is changed (purpose 0) or the device
// lock is turned on (purpose 1). Until updateEmail sets a purpose it is -1 and
// "Button_6" starts nothing and answers true, so the host closes the window.
// "Button_6_0" closes it. The two requests come with the account screens.
// GL thread only.

#include <string>

#include "View/Widget/UIWidget.h"
#include "ui/EditBox.h"

namespace engine {
class EditBox;
class Node;
class Touch;
class Widget;
}  // namespace engine

class ConfirmPasswordWindow : public UIWidget, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "new/register_new_8_1";

    static ConfirmPasswordWindow* create();
    bool init() override;

    enum Purpose : int {
        kNoPurpose = -1,
        kChangeEmail = 0,       // the password guards an e-mail change
        kTurnOnDeviceLock = 1,  // the password guards turning the device lock on
    };

    void updateEmail(const std::string& email, int purpose);
    int getPurpose() const { return purpose_; }
    const std::string& getEmail() const { return email_; }
    bool isRequestPending() const { return requestPending_; }

    bool canBeClosed(engine::Touch* touch);
    bool onClicked(engine::Touch* touch);

    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    engine::Node* requestIndicatorParent_ = nullptr;
    engine::EditBox* passwordBox_ = nullptr;
    engine::Widget* confirmButton_ = nullptr;
    std::string email_;
    std::string password_;
    bool requestPending_ = false;
    int purpose_ = kNoPurpose;

    void doChangeEmail();
    void doTurnOnDeviceLock();
};

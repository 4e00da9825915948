#include "View/Account/AccountChooseWindow.h"

#include <functional>
#include <new>

#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/AccountController.h"
#include "Controller/WindowController.h"
#include "View/Account/AccountWindowParts.h"
#include "View/CommonPopupLayer.h"
#include "2d/Call.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/Scheduler.h"

namespace {

using N = AccountChooseWindow::Names;

// After the current tap is handled and the choice window has hidden itself.
void scheduleMiniLogin() {
    engine::Director::getInstance().getScheduler().runOnGlThread([] { CommonPopupLayer::showMiniLogin(); });
}

}  // namespace

AccountChooseWindow* AccountChooseWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) AccountChooseWindow());
}

AccountChooseWindow::~AccountChooseWindow() = default;

bool AccountChooseWindow::init() {
    if (!UIWidget::init()) return false;
    account_window::placeRoot(this, rootWidget_, kLayout);
    game::ui::setImage(rootWidget_, N::kPhoneImage, "register_001");
    game::ui::setImage(rootWidget_, N::kEmailIcon, "account_icon");
    game::ui::setImage(rootWidget_, N::kCreateIcon, "account_icon");
    game::ui::setImage(rootWidget_, N::kFacebookIcon, "facebook_icon");
    game::ui::setText(rootWidget_, N::kTitle, "202612");
    mode_ = Mode::Begin;
    updateUI();
    return true;
}

void AccountChooseWindow::setMode(Mode mode) {
    mode_ = mode;
    updateUI();
}

void AccountChooseWindow::updateUI() {
    switch (mode_) {
        case Mode::Begin: updateForBegin(); break;
        case Mode::CreateAccount: updateForCreateAccount(); break;
        case Mode::ExistAccount: updateForExistAccount(); break;
        default: break;
    }
}

void AccountChooseWindow::updateForBegin() {
    game::ui::setText(rootWidget_, N::kPrompt, "202613");
    game::ui::show(rootWidget_, N::kChoicePanel);
    game::ui::hide(rootWidget_, N::kCreatePanel);
    game::ui::setButtonText(rootWidget_, N::kNewButton, "B100227");
    game::ui::setButtonText(rootWidget_, N::kHaveButton, "B100228");
    game::ui::hide(rootWidget_, N::kEmailButton);
    game::ui::hide(rootWidget_, N::kEmailIcon);
    game::ui::hide(rootWidget_, N::kFacebookIcon);
}

void AccountChooseWindow::updateForCreateAccount() {
    game::ui::setText(rootWidget_, N::kPrompt, "202613");
    game::ui::hide(rootWidget_, N::kChoicePanel);
    game::ui::show(rootWidget_, N::kCreatePanel);
    game::ui::hide(rootWidget_, N::kUnusedButton);
    game::ui::setButtonText(rootWidget_, N::kCreateButton, "B100229");
    game::ui::show(rootWidget_, N::kCreateIcon);
}

void AccountChooseWindow::updateForExistAccount() {
    game::ui::setText(rootWidget_, N::kPrompt, "202639");
    game::ui::show(rootWidget_, N::kChoicePanel);
    game::ui::hide(rootWidget_, N::kCreatePanel);
    game::ui::hide(rootWidget_, N::kNewButton);
    game::ui::setButtonText(rootWidget_, N::kHaveButton, "B100225");
    game::ui::setButtonText(rootWidget_, N::kEmailButton, "B100231");
    game::ui::show(rootWidget_, N::kEmailIcon);
    game::ui::show(rootWidget_, N::kFacebookIcon);
}

bool AccountChooseWindow::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, N::kCloseButton, touch);
}

bool AccountChooseWindow::onClicked(engine::Touch* touch) {
    engine::Widget* choice = ui_get_child_widget(rootWidget_, N::kChoicePanel);
    engine::Widget* create = ui_get_child_widget(rootWidget_, N::kCreatePanel);
    const bool choiceHit = choice != nullptr && ui_is_clicked(choice, touch);
    if (choiceHit && ui_child_button_is_clicked(choice, N::kNewButton, touch)) {
        mode_ = Mode::CreateAccount;
        updateUI();
        return false;
    }
    if (choiceHit && ui_child_button_is_clicked(choice, N::kHaveButton, touch)) {
        if (mode_ == Mode::Begin) {
            mode_ = Mode::ExistAccount;
            updateUI();
            return false;
        }
        if (mode_ == Mode::ExistAccount) {
            facebookAccountLogin();
            hideSelf();
            return false;
        }
    }
    if (create != nullptr && ui_is_clicked(create, touch) && ui_child_button_is_clicked(create, N::kCreateButton, touch) &&
        mode_ == Mode::CreateAccount) {
        createJUXAccount();
        hideSelf();
        return false;
    }
    if (choiceHit && ui_child_button_is_clicked(choice, N::kEmailButton, touch) && mode_ == Mode::ExistAccount) {
        juxAccountLogin();
        hideSelf();
    }
    return false;
}

void AccountChooseWindow::createJUXAccount() { CommonPopupLayer::showCreateJUXAccount(); }

void AccountChooseWindow::juxAccountLogin() {
    AccountController* account = AccountController::getInstance();
    if (account != nullptr && !account->isGuestAccount()) {
        scheduleMiniLogin();
        return;
    }
    // A guest would leave the device's account behind: ask first.
    WindowController* windows = WindowController::getInstance();
    if (windows == nullptr) return;
    windows->showConfirmWindow("A200138", "A200139", engine::Call::create(std::function<void()>(scheduleMiniLogin)), nullptr, "B100033",
                               "B100034", nullptr);
}

void AccountChooseWindow::facebookAccountLogin() {
    if (AccountController* account = AccountController::getInstance()) account->doLoginByFacebook();
}

void AccountChooseWindow::bindFacebook() {
    if (AccountController* account = AccountController::getInstance()) account->doBindFacebook();
}

void AccountChooseWindow::hideSelf() { setVisible(false); }

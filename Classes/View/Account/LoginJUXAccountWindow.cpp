/*
 * Keeps the typed address and password in two strings fed by the edit box callbacks, and turns a
 * tap on the sign-in button into a stored binding and a login request. keepText tells the boxes
 * apart by tag and refreshes the button's look after each change. signIn works on shared
 * singletons, so its order counts: player data emptied, binding stored, login type set, and only
 * then the posts that lead to the login.
 */
#include <new>

#include "View/Account/LoginJUXAccountWindow.h"

#include "Constants/AppConstants.h"
#include "Constants/LoadingConstants.h"
#include "Constants/SessionConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/LoadingController.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Logic/Account/LoginRequest.h"
#include "Plugin/HelpshiftSDK.h"
#include "Plugin/Security/MD5Util.h"
#include "View/Account/AccountWindowParts.h"
#include "View/Notices.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/TextField.h"

namespace {

using N = LoginJUXAccountWindow::Names;

// Has to equal LoginErrorWindow::kNewGame; with another number that window would show a different
// text or leave its content unchanged.
constexpr int kNewGameError = 107;

void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }

}  // namespace

LoginJUXAccountWindow* LoginJUXAccountWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) LoginJUXAccountWindow());
}

LoginJUXAccountWindow::~LoginJUXAccountWindow() {
}

bool LoginJUXAccountWindow::init() {
    if (!UIWidget::init()) return false;
    account_window::loadRoot(this, rootWidget_, kLayout);
    game::ui::setImage(rootWidget_, N::kLogo, "register_003");
    engine::Widget* up = ui_get_child_widget(rootWidget_, N::kUpPanel);
    engine::Widget* down = ui_get_child_widget(rootWidget_, N::kDownPanel);
    game::ui::setText(up, N::kForgotLink, "202604");
    game::ui::setButtonText(up, N::kSignInButton, "B100222");
    // Both rows use the same child names for label and field, so each is looked up inside its own
    // row panel; a search from the root could not tell them apart.
    emailPanel_ = ui_get_child_widget(up, N::kEmailPanel);
    passwordPanel_ = ui_get_child_widget(up, N::kPasswordPanel);
    game::ui::setText(emailPanel_, N::kRowLabel, "202600");
    game::ui::setText(passwordPanel_, N::kRowLabel, "202602");
    game::ui::setButtonText(down, N::kNewGameButton, "B100223");
    game::ui::setButtonText(down, N::kSupportButton, "B100224");
    game::ui::setButtonText(down, N::kBackButton, "B100245");
    enjoyButton_ = ui_get_child_widget(up, N::kSignInButton);
    button1_ = ui_get_child_widget(down, N::kNewGameButton);
    button2_ = ui_get_child_widget(down, N::kSupportButton);
    button3_ = ui_get_child_widget(down, N::kBackButton);
    emailBox_ = makeBox(emailPanel_, kEmailTag, true);
    passwordBox_ = makeBox(passwordPanel_, kPasswordTag, false);
    // Both strings are still empty here, so the sign-in button starts out not bright.
    updateCheckUI();
    return true;
}

engine::EditBox* LoginJUXAccountWindow::makeBox(engine::Widget* panel, int tag, bool email) {
    engine::TextField* field = ui_get_child_textfield(panel, N::kField);
    // A layout without the field is logged and leaves that box null, yet init still succeeds. Code
    // that uses emailBox_ or passwordBox_ therefore has to check for null.
    if (field == nullptr) {
        ENGINE_ASSERT_LOG();
        return nullptr;
    }
    return account_window::addCredentialBox(panel, field, this, tag, email);
}

void LoginJUXAccountWindow::updateCheckUI() {
    if (enjoyButton_ != nullptr) enjoyButton_->setBright(!email_.empty() && !password_.empty());
}

// The first control hit wins and the rest are not tested. True means the tap was used, even if the
// action found no support SDK to open.
bool LoginJUXAccountWindow::onClicked(engine::Touch* touch) {
    engine::Widget* up = ui_get_child_widget(rootWidget_, N::kUpPanel);
    engine::Widget* down = ui_get_child_widget(rootWidget_, N::kDownPanel);
    if (ui_child_button_is_clicked(up, N::kSignInButton, touch)) {
        signIn();
    } else if (ui_child_is_clicked(up, N::kForgotLink, touch)) {
        post(notice::kUiShowForgetPasswordWindow);
    } else if (ui_child_button_is_clicked(down, N::kNewGameButton, touch)) {
        // The map is a local passed by address, so a receiver has to read the code during the post
        // and must not keep the pointer.
        engine::ValueMap object{{"error", engine::Value(kNewGameError)}};
        engine::NotificationCenter::getInstance().postNotification(UI_SHOW_LOGIN_ERROR, &object);
    } else if (ui_child_button_is_clicked(down, N::kSupportButton, touch)) {
        if (const auto& helpshift = HelpshiftSDK::getInstance()) helpshift->showConversation({"login"});
    } else if (ui_child_button_is_clicked(down, N::kBackButton, touch)) {
        post(UI_SHOW_LOGIN_WINDOW);
    } else {
        return false;
    }
    return true;
}

void LoginJUXAccountWindow::signIn() {
    if (GameUser* user = GameUser::getInstance()) user->resetAllData();
    if (LocalDataManager* local = LocalDataManager::getInstance()) {
        // Clearing comes before the setters; the other way round it would wipe the address and
        // digest just stored.
        local->clearUserAllBindInfo();
        local->setUserBindedEmail(email_);
        local->setUserBindedEmailPassword(md5_hex(password_));
        local->setUserManualInputEmail(true);
    }
    // The login type is set before the posts, so that the login they ask for already runs as an
    // e-mail login.
    if (LoadingController* loading = LoadingController::getInstance()) {
        loading->changeAccount(LoginRequest::LOGIN_TYPE_EMAIL);
    }
    // The loading scene may remove this window on the first post.
    post(UI_NOTIFY_CLOSE_ALL);
    // Uses a free function and a constant, no member, so it still works if the first post has
    // destroyed this window.
    post(UI_ACCOUNT_DO_LOGIN);
}

void LoginJUXAccountWindow::editBoxEditingDidBegin(engine::EditBox* /*box*/) {}

void LoginJUXAccountWindow::editBoxEditingDidEnd(engine::EditBox* /*box*/) {}

// Tag 1001 fills email_, 1002 fills password_, and a box with another tag changes neither string.
void LoginJUXAccountWindow::keepText(engine::EditBox* box, const std::string& text) {
    if (box != nullptr) {
        if (box->getTag() == kEmailTag) email_ = text;
        if (box->getTag() == kPasswordTag) password_ = text;
    }
    updateCheckUI();
}

void LoginJUXAccountWindow::editBoxTextChanged(engine::EditBox* box, const std::string& text) { keepText(box, text); }

// Takes the box's own text once more, so the strings match it even if no change callback came
// before. A null box passes an empty string, which keepText does not store.
void LoginJUXAccountWindow::editBoxReturn(engine::EditBox* box) {
    keepText(box, box != nullptr ? box->getText() : std::string());
}

void LoginJUXAccountWindow::setInputEnabled(bool enabled) {
    // The window itself never takes touches: its host hands it the taps.
    setEnabled(enabled);
    if (emailBox_ != nullptr) {
        emailBox_->setEnabled(enabled);
        emailBox_->setTouchEnabled(enabled);
    }
}

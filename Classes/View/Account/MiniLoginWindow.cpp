#include "View/Account/MiniLoginWindow.h"

#include <new>
#include <utility>

#include "Constants/AccountConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/LoadingController.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/Account/LoginRequest.h"
#include "Plugin/SFSClient.h"
#include "Plugin/Security/MD5Util.h"
#include "View/CommonPopupLayer.h"
#include "View/Loading/LoadingLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Account/AccountWindowParts.h"
#include "2d/Call.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/TextField.h"

namespace {

// Check answers that have an alert: no such account, and the account is unusable.
constexpr int kNoSuchAccount = 1;
constexpr int kAccountUnusable = 3;

engine::EditBox* boxInPlaceOf(engine::Widget* root, const char* panelName, const char* fieldName,
                              engine::EditBoxDelegate* delegate, int tag, bool email) {
    engine::Widget* panel = ui_get_child_widget(root, panelName);
    engine::TextField* field = panel != nullptr ? ui_get_child_textfield(panel, fieldName) : nullptr;
    return account_window::addCredentialBox(panel, field, delegate, tag, email);
}

}  // namespace

MiniLoginWindow* MiniLoginWindow::create() { return engine::initAutoreleased(new (std::nothrow) MiniLoginWindow()); }

MiniLoginWindow::~MiniLoginWindow() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    if (emailBox_ != nullptr) emailBox_->setDelegate(nullptr);
    if (passwordBox_ != nullptr) passwordBox_->setDelegate(nullptr);
}

bool MiniLoginWindow::init() {
    if (!UIWidget::init()) return false;
    if (account_window::loadRoot(this, rootWidget_, kLayout)) {
        if (ui_get_child_widget(rootWidget_, kLabelTitle) != nullptr) {
            game::ui::setText(rootWidget_, kLabelTitle, "202640");
            game::ui::setText(rootWidget_, kLabelForgot, "202645");
            game::ui::setText(ui_get_child_widget(rootWidget_, kPanelMail), "Label_mail", "202641");
            game::ui::setText(ui_get_child_widget(rootWidget_, kPanelPassword), "Label_password", "202643");
        }
        game::ui::setButtonText(rootWidget_, kButtonMail, "B100222");
        mailButton_ = ui_get_child_widget(rootWidget_, kButtonMail);

        emailBox_ = boxInPlaceOf(rootWidget_, kPanelMail, "TextField_mail", this, kEmailTag, true);
        passwordBox_ = boxInPlaceOf(rootWidget_, kPanelPassword, "TextField_password", this, kPasswordTag, false);
    }
    updateCheckUI();
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& object) { onCheckAccountOK(object); }, kCheckOK);
    center.addObserver(
        this, [this](const engine::Notice& object) { onCheckAccountError(object); }, kCheckError);
    return true;
}

bool MiniLoginWindow::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, kButtonClose, touch);
}

bool MiniLoginWindow::onClicked(engine::Touch* touch) {
    if (ui_child_button_is_clicked(rootWidget_, kButtonMail, touch)) {
        const std::string email = email_;
        RequestingSprite::addRequestingSprite(mailButton_, UI_CHECK_ACCOUNT_OK, kCheckOK, UI_CHECK_ACCOUNT_ERROR,
                                              kCheckError, "", nullptr, [email] {
                                                  if (AccountManager* manager = AccountManager::getInstance())
                                                      manager->doCheckAccount(LoginRequest::LOGIN_TYPE_EMAIL, email);
                                              });
        return true;
    }
    if (ui_get_child_widget(rootWidget_, kLabelForgot) != nullptr &&
        ui_child_is_clicked(rootWidget_, kLabelForgot, touch)) {
        CommonPopupLayer::showForgetPassword();
        hideSelf();
        return true;
    }
    return false;
}

void MiniLoginWindow::updateCheckUI() {
    if (mailButton_ != nullptr) mailButton_->setBright(!email_.empty() && !password_.empty());
}

void MiniLoginWindow::hideSelf() { setVisible(false); }

void MiniLoginWindow::copyText(engine::EditBox* box, const std::string& text) {
    if (box == nullptr) return;
    if (box->getTag() == kEmailTag) email_ = text;
    if (box->getTag() == kPasswordTag) password_ = text;
    updateCheckUI();
}

void MiniLoginWindow::editBoxTextChanged(engine::EditBox* box, const std::string& text) { copyText(box, text); }

void MiniLoginWindow::editBoxReturn(engine::EditBox* box) {
    if (box != nullptr) copyText(box, box->getText());
}

void MiniLoginWindow::onCheckAccountOK(const engine::Notice& /*object*/) {
    const std::string email = email_;
    const std::string digest = md5_hex(password_);
    std::function<void()> confirm = [email, digest] { switchAccount(email, digest); };
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showConfirmWindow("A200140", "A200141", engine::Call::create(confirm), nullptr, "B100033",
                                   "B100034", nullptr);
    }
}

void MiniLoginWindow::switchAccount(const std::string& email, const std::string& digest) {
    if (GameUser* user = GameUser::getInstance()) user->resetAllData();
    if (LocalDataManager* local = LocalDataManager::getInstance()) {
        local->clearUserAllBindInfo();
        local->setUserBindedEmail(email);
        local->setUserBindedEmailPassword(digest);
    }
    std::function<void()> replaceScene = LoadingLayer::sceneReplacer();
    if (SFSClient* client = SFSClient::getInstance()) client->logoutAndDisconnect();
    if (LoadingController* loading = LoadingController::getInstance()) {
        loading->changeAccount(LoginRequest::LOGIN_TYPE_EMAIL);
    }
    if (replaceScene) replaceScene();
}

void MiniLoginWindow::onCheckAccountError(const engine::Notice& object) {
    const auto* map = object.map();
    if (map == nullptr || !valuemap_contains_key(*map, "status")) return;
    const int status = try_get_int_value(*map, "status", 0);
    if (status != kNoSuchAccount && status != kAccountUnusable) return;
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showAlertWindow("W300044", "W300045", nullptr, "B100033");
    }
}

#include "View/Account/ConfirmPasswordWindow.h"

#include <new>
#include <string>

#include "Constants/AccountConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Logic/Account/AccountManager.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/Security/MD5Util.h"
#include "View/Account/JUXAccountLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Account/AccountWindowParts.h"
#include "2d/Call.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "ui/TextField.h"

namespace {


// The common alert on the next frame; the action may be empty.
void alertNextFrame(std::string title, std::string text, std::function<void()> action) {
    engine::Director::getInstance().getScheduler().runOnGlThread([title, text, action] {
        WindowController* windows = WindowController::getInstance();
        if (windows == nullptr) return;
        windows->showAlertWindow(title, text, action ? engine::Call::create(action) : nullptr, "B100033");
    });
}

}  // namespace

ConfirmPasswordWindow* ConfirmPasswordWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) ConfirmPasswordWindow());
}

ConfirmPasswordWindow::~ConfirmPasswordWindow() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    if (passwordBox_ != nullptr) passwordBox_->setDelegate(nullptr);
}

bool ConfirmPasswordWindow::init() {
    if (!UIWidget::init()) return false;
    if (account_window::loadRoot(this, rootWidget_, kLayout)) {
        for (const char* name : {kLabelTitle, kLabelText}) {
            if (ui_get_child_widget(rootWidget_, name) != nullptr) game::ui::setRawText(rootWidget_, name, "");
        }
        game::ui::setButtonText(rootWidget_, kButtonConfirm, "B100226");
        confirmButton_ = ui_get_child_widget(rootWidget_, kButtonConfirm);
        engine::TextField* field = ui_get_child_textfield(rootWidget_, kTextField);
        passwordBox_ = account_window::addEditBox(rootWidget_, field, this, "202661");
        if (passwordBox_ != nullptr) {
            passwordBox_->setEnabled(true);
            passwordBox_->setTouchEnabled(true);
            passwordBox_->setInputMode(engine::EditBox::InputMode::EmailAddress);
            passwordBox_->setInputFlag(engine::EditBox::InputFlag::Password);
        }
    }
    updateCheckUI();
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& o) { onChangeEmailConfirmOK(o); }, kChangeEmailOK);
    center.addObserver(
        this, [this](const engine::Notice& o) { onChangeEmailConfirmError(o); }, kChangeEmailError);
    center.addObserver(
        this, [this](const engine::Notice& o) { onDeviceLockConfirmOK(o); }, kDeviceLockOK);
    center.addObserver(
        this, [this](const engine::Notice& o) { onDeviceLockConfirmError(o); }, kDeviceLockError);
    center.addObserver(
        this, [this](const engine::Notice& o) { onTimeout(o); }, kTimeout);
    return true;
}

void ConfirmPasswordWindow::updateEmail(const std::string& email, int purpose) {
    email_ = email;
    purpose_ = purpose;
    updateUI();
}

void ConfirmPasswordWindow::updateUI() {
    if (purpose_ == kChangeEmail) {
        game::ui::setText(rootWidget_, kLabelTitle, "202659");
        game::ui::setText(rootWidget_, kLabelText, "202660");
    } else if (purpose_ == kTurnOnDeviceLock) {
        game::ui::setText(rootWidget_, kLabelTitle, "A200152");
        game::ui::setText(rootWidget_, kLabelText, "A200153");
    }
}

bool ConfirmPasswordWindow::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, kButtonClose, touch);
}

bool ConfirmPasswordWindow::onClicked(engine::Touch* touch) {
    if (!ui_child_button_is_clicked(rootWidget_, kButtonConfirm, touch)) return false;
    switch (purpose_) {
        case kChangeEmail: doChangeEmail(); return false;
        case kTurnOnDeviceLock: doTurnOnDeviceLock(); return false;
        default: return true;
    }
}

void ConfirmPasswordWindow::updateCheckUI() {
    if (confirmButton_ != nullptr) confirmButton_->setBright(!password_.empty() && !requestPending_);
}

void ConfirmPasswordWindow::hideSelf() { setVisible(false); }

void ConfirmPasswordWindow::doChangeEmail() {
    const std::string email = email_, digest = md5_hex(password_);
    waitFor(UI_MODIFY_EMAIL_OK, kChangeEmailOK, UI_MODIFY_EMAIL_ERROR, kChangeEmailError, [email, digest] {
        if (AccountManager* manager = AccountManager::getInstance()) manager->doModifyPlatformEmail(email, digest);
    });
}

void ConfirmPasswordWindow::doTurnOnDeviceLock() {
    const std::string email = email_, digest = md5_hex(password_);
    waitFor(UI_DEVICE_LOCK_TURN_ON_OK, kDeviceLockOK, UI_DEVICE_LOCK_TURN_ON_ERROR, kDeviceLockError, [email, digest] {
        if (AccountManager* manager = AccountManager::getInstance()) manager->doDeviceLockOn(email, digest);
    });
}

void ConfirmPasswordWindow::waitFor(const char* answer, const char* answerRelay, const char* error,
                                    const char* errorRelay, const std::function<void()>& send) {
    requestPending_ = true;
    RequestingSprite::addRequestingSprite(confirmButton_, answer, answerRelay, error, errorRelay, kTimeout, nullptr,
                                          send);
    updateCheckUI();
}

void ConfirmPasswordWindow::onChangeEmailConfirmOK(const engine::Notice& /*object*/) {
    requestPending_ = false;
    updateCheckUI();
    alertNextFrame("W300062", "W300063", nullptr);
}

void ConfirmPasswordWindow::alertOnError(const engine::Notice& object, const char* titleKey, const char* textKey) {
    if (object.map() == nullptr) return;
    requestPending_ = false;
    updateCheckUI();
    const int status = try_get_int_value(*object.map(), "status", 0);
    if (status > 0) alertNextFrame(titleKey, textKey, nullptr);
}

void ConfirmPasswordWindow::onChangeEmailConfirmError(const engine::Notice& object) {
    alertOnError(object, "W300060", "W300061");
}

void ConfirmPasswordWindow::onDeviceLockConfirmOK(const engine::Notice& /*object*/) {
    requestPending_ = false;
    updateCheckUI();
    // The lock is this device's before the alert shows, so the refreshed
    // account centre already shows it on.
    if (GameUser* user = GameUser::getInstance()) {
        if (const auto& device = DeviceUtil::getInstance()) user->setDeviceLock(device->getOrNewDeviceUID());
    }
    alertNextFrame("W300054", "W300055", [] { JUXAccountLayer::openFromScene(); });
}

void ConfirmPasswordWindow::onDeviceLockConfirmError(const engine::Notice& object) {
    alertOnError(object, "W300076", "W300077");
}

void ConfirmPasswordWindow::onTimeout(const engine::Notice& /*object*/) {
    requestPending_ = false;
    updateCheckUI();
}

void ConfirmPasswordWindow::editBoxTextChanged(engine::EditBox* /*box*/, const std::string& text) {
    password_ = text;
    updateCheckUI();
}

void ConfirmPasswordWindow::editBoxReturn(engine::EditBox* box) {
    if (box != nullptr) password_ = box->getText();
    updateCheckUI();
}

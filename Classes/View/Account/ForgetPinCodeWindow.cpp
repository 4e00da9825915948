/*
 * Sends one recovery mail request at a time and turns its outcome into popups, notices and a
 * hidden window. onClicked starts the request and sets requestPending_; that flag drives the
 * spinner in update and the brightness of the send button. The outcome arrives through two notices
 * observed since init, and both handlers call stopWaiting before they act on it. As hideSelf keeps
 * the object alive, the flag must be cleared by then, or the next showing would refuse to send.
 */
#include <new>

#include "View/Account/ForgetPinCodeWindow.h"

#include "Constants/SessionConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/AccountController.h"
#include "Controller/WindowController.h"
#include "View/Account/ForgetPasswordWindow.h"
#include "View/CommonPopupLayer.h"
#include "View/RequestWait.h"
#include "2d/Sprite.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {
// Travels as "status" in the feedback notice inside the app. The web answer has its own "status",
// where 0 means accepted, so the two must not be compared.
constexpr int kFeedbackPinCodeSent = 108;
constexpr int kLoginErrorForgetPinCode = 109;
}  // namespace

ForgetPinCodeWindow* ForgetPinCodeWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) ForgetPinCodeWindow());
}

// The observers added in init capture this, so they have to go before the object does.
ForgetPinCodeWindow::~ForgetPinCodeWindow() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool ForgetPinCodeWindow::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    game::ui::setText(rootWidget_, kLabelTitle, "202674");
    game::ui::setText(rootWidget_, kLabelFirst, "202675");
    game::ui::setText(rootWidget_, kLabelSecond, "202676");
    AccountController* account = AccountController::getInstance();
    setEmail(account != nullptr ? account->getBindingEmail() : std::string());
    game::ui::setButtonText(rootWidget_, kButtonNo, "B100034");
    game::ui::setButtonText(rootWidget_, kButtonSend, "B100033");
    sendButton_ = ui_get_child_widget(rootWidget_, kButtonSend);
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& o) { doOnResetPinCodeConfirmSuccess(o); }, UI_FORGET_PIN_CODE_CALLBACK_OK);
    center.addObserver(
        this, [this](const engine::Notice& o) { doOnResetPinCodeConfirmError(o); }, UI_FORGET_PIN_CODE_CALLBACK_ERROR);
    scheduleUpdate();
    return true;
}

// email_ is what onClicked sends and the label is what the player reads; setting both here keeps
// them equal. The text is raw because an address is not a text key.
void ForgetPinCodeWindow::setEmail(const std::string& email) {
    email_ = email;
    game::ui::setRawText(rootWidget_, kLabelEmail, email);
}

void ForgetPinCodeWindow::update(float /*dt*/) {
    if (requestPending_) {
        RequestWait::turnSpinner(spinner_);
    } else if (spinner_ != nullptr) {
        spinner_->removeFromParent();
        spinner_ = nullptr;
    }
}

bool ForgetPinCodeWindow::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, kButtonClose, touch) ||
           ui_child_button_is_clicked(rootWidget_, kButtonNo, touch);
}

bool ForgetPinCodeWindow::onClicked(engine::Touch* touch) {
    if (!ui_child_button_is_clicked(rootWidget_, kButtonSend, touch)) return false;
    // A tap during the wait falls through as unhandled, so a second tap cannot send a second mail.
    if (requestPending_) return false;
    // Without an address there is nobody to mail: nothing is sent.
    if (email_.empty()) return true;
    account_recovery::send(account_recovery::kPinCodeUrl, email_, onResetPinCodeConfirmed);
    requestPending_ = true;
    if (spinner_ == nullptr) spinner_ = RequestWait::addSpinner(sendButton_, RequestWait::Spinner::Centred, true);
    updateCheckUI();
    return true;
}

void ForgetPinCodeWindow::updateCheckUI() {
    if (sendButton_ != nullptr) sendButton_->setBright(!requestPending_);
}

void ForgetPinCodeWindow::hideSelf() { setVisible(false); }

void ForgetPinCodeWindow::stopWaiting() {
    requestPending_ = false;
    if (spinner_ != nullptr) {
        spinner_->removeFromParent();
        spinner_ = nullptr;
    }
    updateCheckUI();
}

// With status 0 the popup and the feedback notice go out and the window hides; with status 3 it
// just hides. The default of -1 makes an unreadable status count as not accepted.
void ForgetPinCodeWindow::doOnResetPinCodeConfirmSuccess(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    stopWaiting();
    const auto& answer = *object.map();
    if (!valuemap_contains_key(answer, "status")) return;  // stays open, ready to send again
    if (try_get_int_value(answer, "status", -1) == 0) {
        CommonPopupLayer::showEmailNotValid(email_, 2);
        engine::ValueMap feedback{{"status", engine::Value(kFeedbackPinCodeSent)}, {"email", engine::Value(email_)}};
        // The notice carries the address of a local map, so a listener that needs the data later
        // has to copy it before this call returns.
        engine::NotificationCenter::getInstance().postNotification(UI_SHOW_FORGET_PASSWORD_HANDLE_FEEDBACK, &feedback);
    }
    hideSelf();
}

void ForgetPinCodeWindow::doOnResetPinCodeConfirmError(const engine::Notice& /*object*/) {
    stopWaiting();
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showAlertWindow("W300066", "W300067", nullptr, "B100033");
    }
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    // The login window is asked for first, so the error that follows is posted after that request
    // and not before it.
    center.postNotification(UI_SHOW_JUX_LOGIN_WINDOW);
    engine::ValueMap error{{"error", engine::Value(kLoginErrorForgetPinCode)}};
    center.postNotification(UI_SHOW_LOGIN_ERROR, &error);
    hideSelf();
}

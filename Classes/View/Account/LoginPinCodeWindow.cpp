#include <new>

#include "View/Account/LoginPinCodeWindow.h"

#include "Constants/AppConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/LocalDataManager.h"
#include "Plugin/SFSClient.h"
#include "View/Account/AccountWindowParts.h"
#include "View/Notices.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "ui/TextField.h"

LoginPinCodeWindow* LoginPinCodeWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) LoginPinCodeWindow());
}

LoginPinCodeWindow::~LoginPinCodeWindow() {
    if (pinEditBox_ != nullptr) pinEditBox_->setDelegate(nullptr);
}

bool LoginPinCodeWindow::init() {
    if (!UIWidget::init()) return false;
    if (!account_window::loadRoot(this, rootWidget_, kLayout)) return true;
    game::ui::setText(rootWidget_, kLabelTitle, "202690");
    game::ui::setText(rootWidget_, kLabelText, "202691");
    game::ui::setRawText(rootWidget_, kLabelF, "");
    game::ui::setButtonText(rootWidget_, kButtonOk, "B100246");
    okButton_ = ui_get_child_widget(rootWidget_, kButtonOk);

    engine::TextField* field = ui_get_child_textfield(rootWidget_, kTextField);
    pinEditBox_ = account_window::addPinBox(rootWidget_, field, this, "", kDigits);
    for (int i = 0; i < kDigits; ++i) {
        engine::Widget* panel = ui_get_child_widget(rootWidget_, kDotPanel + std::to_string(i));
        engine::Widget* dot = panel != nullptr ? ui_get_child_widget(panel, kDotImage) : nullptr;
        if (dot == nullptr) continue;
        dot->setVisible(false);
        pinDots_.push_back(dot);
    }
    resetPinUI();
    return true;
}

bool LoginPinCodeWindow::onClicked(engine::Touch* touch) {
    if (!ui_child_button_is_clicked(rootWidget_, kButtonOk, touch)) return false;
    engine::ValueMap values{{"email", engine::Value(email_)}};
    engine::NotificationCenter::getInstance().postNotification(notice::kUiShowForgetPincodeWindow, &values);
    return true;
}

void LoginPinCodeWindow::resetPinUI() {
    for (engine::Widget* dot : pinDots_) dot->setVisible(false);
    if (pinEditBox_ == nullptr) return;
    pinEditBox_->setText("");
    pinEditBox_->openKeyboard();
}

void LoginPinCodeWindow::updatePinUI() {
    if (pinEditBox_ == nullptr) return;
    const std::size_t n = pinEditBox_->getText().size();
    for (std::size_t i = 0; i < pinDots_.size(); ++i) pinDots_[i]->setVisible(i < n);
}

int LoginPinCodeWindow::shownDots() const {
    int n = 0;
    for (engine::Widget* dot : pinDots_) n += dot->isVisible() ? 1 : 0;
    return n;
}

void LoginPinCodeWindow::updateCheckUI() {
    if (pinEditBox_ == nullptr || pinEditBox_->getText().size() != static_cast<std::size_t>(kDigits)) return;
    const int pin = std::stoi(pinEditBox_->getText());
    pin_ = pin;
    if (LocalDataManager* local = LocalDataManager::getInstance()) local->setUserTempPincode(pin);
    pinEditBox_->closeKeyboard();
    pinEditBox_->setVisible(false);
    engine::Director::getInstance().getScheduler().runOnGlThread([pin] {
        if (SFSClient* client = SFSClient::getInstance()) client->disconnect();
        if (LocalDataManager* local = LocalDataManager::getInstance()) local->setUserTempPincode(pin);
        engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
        center.postNotification(UI_NOTIFY_CLOSE_ALL);
        center.postNotification(UI_PINCODE_DO_LOGIN);
    });
}

void LoginPinCodeWindow::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    if (box == nullptr) return;
    const std::string digits = filterStringRemainNumbers(text);
    if (digits != text) box->setText(digits);
    if (box->getText().size() < static_cast<std::size_t>(kDigits) + 1) {
        updatePinUI();
        updateCheckUI();
    }
}

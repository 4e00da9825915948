#include "View/Account/ForgetPasswordWindow.h"

#include <cstdio>
#include <new>

#include "Constants/SessionConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/AccountController.h"
#include "Data/LocalDataManager.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/Security/AESUtil.h"
#include "View/Account/AccountWindowParts.h"
#include "View/RequestWait.h"
#include "2d/Sprite.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "net/HttpClient.h"
#include "ui/TextField.h"

namespace account_recovery {

namespace {
// One text as the project's JSON writer writes it (escaped, each part that is
// no UTF-8 as U+FFFD), so the members keep the order written here.
std::string jsonString(const std::string& text) {
    engine::ValueVector one;
    one.push_back(engine::Value(text));
    const std::string array = RapidJSONUtil::getJsonString(one);
    return array.size() >= 2 ? array.substr(1, array.size() - 2) : std::string("\"\"");
}
}  // namespace

std::string parameterJson(const std::string& email, const std::string& language) {
    return "{\"email\":" + jsonString(email) + ",\"language\":" + jsonString(language) + "}";
}

std::string requestUrl(const char* urlFormat, const std::string& email) {
    LocalDataManager* local = LocalDataManager::getInstance();
    const std::string host =
        local != nullptr ? local->getEnvironmentInfo("sfs_first_login_ip", "sfs_test_login_ip") : std::string();
    const int port = local != nullptr ? local->getUserBalanceHttpPort() : 0;
    const int size = std::snprintf(nullptr, 0, urlFormat, host.c_str(), port);
    std::string url(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    if (size > 0) std::snprintf(url.data(), url.size() + 1, urlFormat, host.c_str(), port);
    VUVIVO* platform = VUVIVO::getInstance();
    const std::string language = platform != nullptr ? platform->getLanguageCode() : std::string();
    return url + VUVIVO::url_encode(aes_encrypt(parameterJson(email, language)));
}

void send(const char* urlFormat, const std::string& email, engine::HttpResponseCallback callback) {
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::Get);
    request->setUrl(requestUrl(urlFormat, email));
    request->setResponseCallback(std::move(callback));
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setTimeoutForConnect(kConnectTimeoutSeconds);
    client->setTimeoutForRead(kReadTimeoutSeconds);
    client->send(request);
    request->release();
}

}  // namespace account_recovery

ForgetPasswordWindow* ForgetPasswordWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) ForgetPasswordWindow());
}

ForgetPasswordWindow::~ForgetPasswordWindow() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    if (emailBox_ != nullptr) emailBox_->setDelegate(nullptr);
}

bool ForgetPasswordWindow::init() {
    if (!UIWidget::init()) return false;
    if (account_window::loadRoot(this, rootWidget_, kLayout)) {
        if (ui_get_child_widget(rootWidget_, kLabelTitle) != nullptr) {
            game::ui::setText(rootWidget_, kLabelTitle, "202604");
            game::ui::setText(rootWidget_, kLabelText, "202605");
        }
        game::ui::setButtonText(rootWidget_, kButtonSend, "B100226");
        sendButton_ = ui_get_child_widget(rootWidget_, kButtonSend);
        engine::TextField* field = ui_get_child_textfield(rootWidget_, kTextField);
        emailBox_ = account_window::addEmailBox(rootWidget_, field, this);
    }
    updateCheckUI();
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& o) { doOnEmailValidateCompleteOK(o); }, UI_FORGET_EMAIL_CALLBACK_OK);
    center.addObserver(
        this, [this](const engine::Notice& o) { doOnEmailValidateCompleteError(o); }, UI_FORGET_EMAIL_CALLBACK_ERROR);
    scheduleUpdate();
    return true;
}

void ForgetPasswordWindow::onExit() {
    spinner_ = nullptr;  // goes with the children
    removeAllChildren();
    rootWidget_ = nullptr;
    emailBox_ = nullptr;
    sendButton_ = nullptr;
    UIWidget::onExit();
}

void ForgetPasswordWindow::update(float /*dt*/) {
    if (requestPending_) {
        RequestWait::turnSpinner(spinner_);
    } else if (spinner_ != nullptr) {
        spinner_->removeFromParent();
        spinner_ = nullptr;
    }
}

bool ForgetPasswordWindow::onClicked(engine::Touch* touch) {
    if (ui_child_button_is_clicked(rootWidget_, kButtonClose, touch)) {
        engine::NotificationCenter::getInstance().postNotification(UI_CLOSE_FORGET_PASSWORD_WINDOW);
        hideSelf();
        return true;
    }
    if (ui_child_button_is_clicked(rootWidget_, kButtonSend, touch)) sendRequest();
    return false;
}

void ForgetPasswordWindow::sendRequest() {
    if (requestPending_ || email_.empty()) return;
    if (AccountController* account = AccountController::getInstance()) account->setEmail(email_);
    account_recovery::send(account_recovery::kPasswordUrl, email_, onEmailValidateComplete);
    requestPending_ = true;
    if (spinner_ == nullptr) spinner_ = RequestWait::addSpinner(sendButton_, RequestWait::Spinner::Centred, true);
    updateCheckUI();
}

void ForgetPasswordWindow::updateCheckUI() {
    if (sendButton_ != nullptr) sendButton_->setBright(!email_.empty() && !requestPending_);
}

void ForgetPasswordWindow::hideSelf() {
    if (emailBox_ != nullptr) emailBox_->closeKeyboard();
    setVisible(false);
}

void ForgetPasswordWindow::finish() {
    requestPending_ = false;
    if (spinner_ != nullptr) {
        spinner_->removeFromParent();
        spinner_ = nullptr;
    }
    updateCheckUI();
    engine::NotificationCenter::getInstance().postNotification(UI_CLOSE_FORGET_PASSWORD_WINDOW);
    hideSelf();
}

// The account controller judges the answer; the window only closes.
void ForgetPasswordWindow::doOnEmailValidateCompleteOK(const engine::Notice& /*object*/) { finish(); }

void ForgetPasswordWindow::doOnEmailValidateCompleteError(const engine::Notice& /*object*/) { finish(); }

void ForgetPasswordWindow::editBoxTextChanged(engine::EditBox* /*box*/, const std::string& text) {
    email_ = text;
    updateCheckUI();
}

void ForgetPasswordWindow::editBoxReturn(engine::EditBox* box) {
    if (box != nullptr) email_ = box->getText();
    updateCheckUI();
}

#include <new>

#include "View/Account/CreateJUXAccountWindow.h"

#include "Constants/AccountConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Logic/Account/AccountManager.h"
#include "Plugin/Security/MD5Util.h"
#include "View/CommonPopupLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Account/AccountWindowParts.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/CodePoints.h"
#include "ui/TextField.h"

namespace {

using N = CreateJUXAccountWindow::Names;

}  // namespace

CreateJUXAccountWindow* CreateJUXAccountWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) CreateJUXAccountWindow());
}

CreateJUXAccountWindow::~CreateJUXAccountWindow() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool CreateJUXAccountWindow::init() {
    if (!UIWidget::init()) return false;
    // The root stays disabled as loaded: its buttons' own listeners would
    // swallow the taps that the host hands to the window.
    account_window::placeRoot(this, rootWidget_, kLayout);
    game::ui::setText(rootWidget_, N::kTitle, "202617");
    game::ui::setText(rootWidget_, N::kText, "202618");
    game::ui::setText(rootWidget_, N::kWarning, "");
    game::ui::setText(rootWidget_, N::kEmailLabel, "202619");
    game::ui::setText(ui_get_child_widget(rootWidget_, N::kPasswordPanel), N::kPasswordLabel, "202620");
    game::ui::setText(ui_get_child_widget(rootWidget_, N::kConfirmPanel), N::kPasswordLabel, "202621");
    game::ui::setButtonText(rootWidget_, N::kCancelButton, "B100034");
    game::ui::setButtonText(rootWidget_, N::kConfirmButton, "B100226");
    rightButton_ = ui_get_child_widget(rootWidget_, N::kConfirmButton);

    emailBox_ = makeBox(N::kEmailPanel, kEmailTag, true);
    passwordBox_ = makeBox(N::kPasswordPanel, kPasswordTag, false);
    confirmBox_ = makeBox(N::kConfirmPanel, kConfirmTag, false);
    updatePasswordCheck();

    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& object) { onBindAccountConfirmOK(object); }, kBindOkNotice);
    center.addObserver(
        this, [this](const engine::Notice& object) { onBindAccountConfirmError(object); }, kBindErrorNotice);
    return true;
}

engine::EditBox* CreateJUXAccountWindow::makeBox(const char* panelName, int tag, bool email) {
    engine::Widget* panel = ui_get_child_widget(rootWidget_, panelName);
    engine::TextField* field = ui_get_child_textfield(panel, N::kField);
    if (field == nullptr) {
        ENGINE_ASSERT_LOG();
        return nullptr;
    }
    return account_window::addCredentialBox(panel, field, this, tag, email);
}

bool CreateJUXAccountWindow::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, N::kCloseButton, touch) ||
           ui_child_button_is_clicked(rootWidget_, N::kCancelButton, touch);
}

bool CreateJUXAccountWindow::onClicked(engine::Touch* touch) {
    if (!ui_child_button_is_clicked(rootWidget_, N::kConfirmButton, touch)) return false;
    const std::string email = email_, digest = md5_hex(password_);
    if (rightButton_ != nullptr) rightButton_->setBright(false);
    // The time-out posts nothing: the spinner only makes the button bright again.
    RequestingSprite::addRequestingSprite(rightButton_, UI_BINDING_ACCOUNT_OK, kBindOkNotice, UI_BINDING_ACCOUNT_ERROR,
                                          kBindErrorNotice, "", nullptr, [email, digest] {
                                              if (AccountManager* manager = AccountManager::getInstance())
                                                  manager->doBind(LoginRequest::LOGIN_TYPE_EMAIL, email, digest);
                                          });
    return false;
}

void CreateJUXAccountWindow::updatePasswordCheck() {
    bool passes = false;
    std::string warning;
    if (email_.empty() || password_.empty()) {
        // Nothing to say yet.
    } else if (engine::codepoints::count(password_) < static_cast<std::size_t>(kMinPasswordLength)) {
        // Too short, whatever the confirmation holds.
        warning = "202625";
    } else if (confirmPassword_ != password_) {
        warning = "202624";
    } else {
        passes = true;
    }
    game::ui::setText(rootWidget_, N::kWarning, warning);
    if (rightButton_ != nullptr) rightButton_->setBright(passes);
}

void CreateJUXAccountWindow::hideSelf() { setVisible(false); }

void CreateJUXAccountWindow::editBoxEditingDidBegin(engine::EditBox* /*box*/) {}

void CreateJUXAccountWindow::editBoxEditingDidEnd(engine::EditBox* /*box*/) {}

void CreateJUXAccountWindow::keepText(engine::EditBox* box, const std::string& text) {
    if (box != nullptr) {
        switch (box->getTag()) {
            case kEmailTag: email_ = text; break;
            case kPasswordTag: password_ = text; break;
            case kConfirmTag: confirmPassword_ = text; break;
            default: break;
        }
    }
    updatePasswordCheck();
}

// The box reports its current text with the change.
void CreateJUXAccountWindow::editBoxTextChanged(engine::EditBox* box, const std::string& text) { keepText(box, text); }

void CreateJUXAccountWindow::editBoxReturn(engine::EditBox* box) {
    keepText(box, box != nullptr ? box->getText() : std::string());
}

void CreateJUXAccountWindow::onBindAccountConfirmOK(const engine::Notice& /*object*/) {
    if (rightButton_ != nullptr) rightButton_->setBright(true);
    CommonPopupLayer::showVerifyEmail(email_);
    hideSelf();
}

void CreateJUXAccountWindow::onBindAccountConfirmError(const engine::Notice& object) {
    const auto* map = object.map();
    if (map == nullptr || !valuemap_contains_key(*map, "status")) return;
    if (rightButton_ != nullptr) rightButton_->setBright(true);
    const int status = try_get_int_value(*map, "status", 0);
    const char* title = "W300050";
    const char* text = "W300051";
    if (status == 5) {
        title = "W300048";
        text = "W300049";
    } else if (status == 55) {
        title = "W300070";
        text = "W300071";
    }
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showAlertWindow(title, text, nullptr, "B100033");
    }
    hideSelf();
}

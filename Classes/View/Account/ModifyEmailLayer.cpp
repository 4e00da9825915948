#include "View/Account/ModifyEmailLayer.h"

#include <new>
#include <utility>

#include "Constants/AccountConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/Account/LoginRequest.h"
#include "View/Account/AccountWindowParts.h"
#include "View/CommonPopupLayer.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/TextField.h"

namespace {

using N = ModifyEmailLayer::Names;

constexpr const char* kTitleKey = "202657";

}  // namespace

ModifyEmailLayer* ModifyEmailLayer::create() { return engine::initAutoreleased(new (std::nothrow) ModifyEmailLayer()); }

ModifyEmailLayer::~ModifyEmailLayer() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool ModifyEmailLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    UIMenuTopLayer::addUIMenu(kTitleKey, true, false);
    addWidget(this, background_, kBackgroundLayout, engine::Vec2(0, 0));
    if (background_ != nullptr) {
        background_->setContentSize(engine::Size(visibleSize.width, visibleSize.height));
        background_->setLocalZOrder(1);
        background_->setVisible(true);
        background_->setEnabled(false);
        background_->setTouchEnabled(false);
    }
    addPoolWidget(this, &pool_, panel_, kPanelLayout,
                  engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight() - kPanelOffset));
    // The panel stays disabled as loaded: its button's own listener would
    // swallow the taps that the touch chain hands to the screen.
    game::ui::setText(panel_, N::kText, "202658");
    game::ui::setButtonText(panel_, N::kSubmitButton, "B100226");
    submitButton_ = ui_get_child_widget(panel_, N::kSubmitButton);

    engine::TextField* field = ui_get_child_textfield(panel_, N::kField);
    if (field == nullptr) {
        ENGINE_ASSERT_LOG();
    } else {
        editBox_ = account_window::addEmailBox(panel_, field, this);
    }
    updateCheckUI();

    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& o) { onCheckBindAccountOK(o); }, kCheckOkNotice);
    center.addObserver(
        this, [this](const engine::Notice& o) { onCheckBindAccountError(o); }, kCheckErrorNotice);
    return true;
}

void ModifyEmailLayer::onExit() {
    if (editBox_ != nullptr) {
        editBox_->setEnabled(false);
        editBox_->setTouchEnabled(false);
    }
    MenuBottomLayer::unhighlightBottomTabs();
    TouchChainMiddleLayer::onExit();
}

bool ModifyEmailLayer::onClick(engine::Touch* touch) {
    if (!ui_child_button_is_clicked(panel_, N::kSubmitButton, touch)) return false;
    const std::string email = email_;
    RequestingSprite::addRequestingSprite(submitButton_, UI_CHECK_BINDING_ACCOUNT_OK, kCheckOkNotice,
                                          UI_CHECK_BINDING_ACCOUNT_ERROR, kCheckErrorNotice, "", nullptr, [email] {
                                              if (AccountManager* manager = AccountManager::getInstance())
                                                  manager->doCheckBindingAccount(LoginRequest::LOGIN_TYPE_EMAIL, email);
                                          });
    return true;
}

void ModifyEmailLayer::updateCheckUI() {
    if (submitButton_ != nullptr) submitButton_->setBright(!email_.empty());
}

void ModifyEmailLayer::editBoxEditingDidBegin(engine::EditBox* /*box*/) {}

void ModifyEmailLayer::editBoxEditingDidEnd(engine::EditBox* /*box*/) {}

void ModifyEmailLayer::editBoxTextChanged(engine::EditBox* /*box*/, const std::string& text) {
    email_ = text;
    updateCheckUI();
}

void ModifyEmailLayer::editBoxReturn(engine::EditBox* box) {
    if (box != nullptr) email_ = box->getText();
    updateCheckUI();
}

void ModifyEmailLayer::onCheckBindAccountOK(const engine::Notice& /*object*/) {
    CommonPopupLayer::showConfirmPassword(email_, 0);
}

void ModifyEmailLayer::onCheckBindAccountError(const engine::Notice& object) {
    const auto* map = object.map();
    if (map == nullptr) return;
    const bool taken = try_get_int_value(*map, "status", 0) == 6;
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showAlertWindow(taken ? "W300050" : "W300048", taken ? "W300051" : "W300049", nullptr, "B100033");
    }
}

#include "View/Account/ConfirmPasswordWindow.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/Log.h"
#include "base/RefCounted.h"

ConfirmPasswordWindow* ConfirmPasswordWindow::create() { return engine::createAutoreleased<ConfirmPasswordWindow>(); }

bool ConfirmPasswordWindow::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    confirmButton_ = ui_get_child_widget(rootWidget_, "Button_6");
    return true;
}

void ConfirmPasswordWindow::updateEmail(const std::string& email, int purpose) {
    email_ = email;
    purpose_ = purpose;
    game::ui::setRawText(rootWidget_, "Label_email", email);
}

bool ConfirmPasswordWindow::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_6_0", touch);
}

bool ConfirmPasswordWindow::onClicked(engine::Touch* touch) {
    if (!ui_child_button_is_clicked(rootWidget_, "Button_6", touch)) return false;
    switch (purpose_) {
        case kChangeEmail: doChangeEmail(); return false;
        case kTurnOnDeviceLock: doTurnOnDeviceLock(); return false;
        default: return true;
    }
}

// The requests come with the account screens.
void ConfirmPasswordWindow::doChangeEmail() { engine::Log::info("ConfirmPasswordWindow: change e-mail not built"); }

void ConfirmPasswordWindow::doTurnOnDeviceLock() { engine::Log::info("ConfirmPasswordWindow: device lock not built"); }

void ConfirmPasswordWindow::editBoxTextChanged(engine::EditBox* box, const std::string& text) { password_ = text; }

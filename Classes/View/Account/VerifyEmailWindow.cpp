#include "View/Account/VerifyEmailWindow.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"

VerifyEmailWindow* VerifyEmailWindow::create() { return engine::createAutoreleased<VerifyEmailWindow>(); }

bool VerifyEmailWindow::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    return true;
}

void VerifyEmailWindow::updateEmail(const std::string& email) {
    game::ui::setRawText(rootWidget_, "Label_email", email);
}

bool VerifyEmailWindow::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool VerifyEmailWindow::onClicked(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_yes", touch);
}

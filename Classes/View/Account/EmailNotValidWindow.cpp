#include "View/Account/EmailNotValidWindow.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"

EmailNotValidWindow* EmailNotValidWindow::create() { return engine::createAutoreleased<EmailNotValidWindow>(); }

bool EmailNotValidWindow::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    return true;
}

void EmailNotValidWindow::updateEmail(const std::string& email, int mode) {
    mode_ = mode;
    game::ui::setRawText(rootWidget_, "Label_email", email);
}

bool EmailNotValidWindow::canBeClosed(engine::Touch* touch) { return false; }

bool EmailNotValidWindow::onClicked(engine::Touch* touch) {
    if (!ui_child_button_is_clicked(rootWidget_, "Button_close", touch) &&
        !ui_child_button_is_clicked(rootWidget_, "Button_ok", touch))
        return false;
    hideSelf();
    return true;
}

void EmailNotValidWindow::hideSelf() { setVisible(false); }

#include "View/Account/ForgetPasswordWindow.h"

#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"

ForgetPasswordWindow* ForgetPasswordWindow::create() { return engine::createAutoreleased<ForgetPasswordWindow>(); }

bool ForgetPasswordWindow::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    sendButton_ = ui_get_child_widget(rootWidget_, "Button_6");
    return true;
}

bool ForgetPasswordWindow::onClicked(engine::Touch* touch) {
    if (!ui_child_button_is_clicked(rootWidget_, "Button_6_0", touch)) return false;
    engine::NotificationCenter::getInstance().postNotification("ui_close_forget_password_window");
    hideSelf();
    return true;
}

void ForgetPasswordWindow::hideSelf() { setVisible(false); }

void ForgetPasswordWindow::editBoxTextChanged(engine::EditBox* box, const std::string& text) { email_ = text; }

#include "View/Account/BindFacebookSuccessWindow.h"

#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"

BindFacebookSuccessWindow* BindFacebookSuccessWindow::create() {
    return engine::createAutoreleased<BindFacebookSuccessWindow>();
}

bool BindFacebookSuccessWindow::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    return true;
}

bool BindFacebookSuccessWindow::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_yes", touch);
}

bool BindFacebookSuccessWindow::onClicked(engine::Touch* touch) { return false; }

void BindFacebookSuccessWindow::hideSelf() { setVisible(false); }

#include "View/Account/BindEmailSuccessWindow.h"

#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"

BindEmailSuccessWindow* BindEmailSuccessWindow::create() {
    return engine::createAutoreleased<BindEmailSuccessWindow>();
}

bool BindEmailSuccessWindow::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    return true;
}

bool BindEmailSuccessWindow::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_yes", touch);
}

bool BindEmailSuccessWindow::onClicked(engine::Touch* touch) { return false; }

void BindEmailSuccessWindow::hideSelf() { setVisible(false); }

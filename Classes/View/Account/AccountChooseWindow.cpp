#include "View/Account/AccountChooseWindow.h"

#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"

AccountChooseWindow* AccountChooseWindow::create() { return engine::createAutoreleased<AccountChooseWindow>(); }

bool AccountChooseWindow::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    haveButton_ = ui_get_child_widget(rootWidget_, "Button_have");
    return true;
}

void AccountChooseWindow::setMode(Mode mode) { mode_ = mode; }

bool AccountChooseWindow::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool AccountChooseWindow::onClicked(engine::Touch* touch) { return false; }

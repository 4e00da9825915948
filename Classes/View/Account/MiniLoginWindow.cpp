#include "View/Account/MiniLoginWindow.h"

#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"
#include "ui/EditBox.h"

MiniLoginWindow* MiniLoginWindow::create() { return engine::createAutoreleased<MiniLoginWindow>(); }

bool MiniLoginWindow::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    mailButton_ = ui_get_child_widget(rootWidget_, "Button_mail");
    return true;
}

bool MiniLoginWindow::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool MiniLoginWindow::onClicked(engine::Touch* touch) { return false; }

void MiniLoginWindow::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    if (box == nullptr) return;
    if (box->getTag() == kEmailTag) email_ = text;
    if (box->getTag() == kPasswordTag) password_ = text;
}

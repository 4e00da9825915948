#include "View/Account/ForgetPinCodeWindow.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"

ForgetPinCodeWindow* ForgetPinCodeWindow::create() { return engine::createAutoreleased<ForgetPinCodeWindow>(); }

bool ForgetPinCodeWindow::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    game::ui::setText(rootWidget_, "Label_table", "202674");
    game::ui::setText(rootWidget_, "Label_1", "202675");
    game::ui::setText(rootWidget_, "Label_2", "202676");
    game::ui::setButtonText(rootWidget_, "Button_no", "B100034");
    game::ui::setButtonText(rootWidget_, "Button_yes", "B100033");
    sendButton_ = ui_get_child_widget(rootWidget_, "Button_yes");
    return true;
}

bool ForgetPinCodeWindow::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch) ||
           ui_child_button_is_clicked(rootWidget_, "Button_no", touch);
}

bool ForgetPinCodeWindow::onClicked(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_yes", touch);
}

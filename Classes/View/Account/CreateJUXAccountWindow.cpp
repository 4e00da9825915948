#include "View/Account/CreateJUXAccountWindow.h"

#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"

CreateJUXAccountWindow* CreateJUXAccountWindow::create() {
    return engine::createAutoreleased<CreateJUXAccountWindow>();
}

bool CreateJUXAccountWindow::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    rightButton_ = ui_get_child_widget(rootWidget_, "Button_right");
    return true;
}

bool CreateJUXAccountWindow::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch) ||
           ui_child_button_is_clicked(rootWidget_, "Button_left", touch);
}

bool CreateJUXAccountWindow::onClicked(engine::Touch* touch) { return false; }

void CreateJUXAccountWindow::hideSelf() { setVisible(false); }

void CreateJUXAccountWindow::keepText(engine::EditBox* box, const std::string& text) {
    if (box == nullptr) return;
    switch (box->getTag()) {
        case kEmailTag: email_ = text; break;
        case kPasswordTag: password_ = text; break;
        case kConfirmTag: confirmPassword_ = text; break;
        default: break;
    }
}

void CreateJUXAccountWindow::editBoxTextChanged(engine::EditBox* box, const std::string& text) { keepText(box, text); }

void CreateJUXAccountWindow::editBoxReturn(engine::EditBox* box) {
    if (box != nullptr) keepText(box, box->getText());
}

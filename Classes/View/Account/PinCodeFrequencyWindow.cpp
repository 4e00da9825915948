#include "View/Account/PinCodeFrequencyWindow.h"

#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"

PinCodeFrequencyWindow* PinCodeFrequencyWindow::create() {
    return engine::createAutoreleased<PinCodeFrequencyWindow>();
}

bool PinCodeFrequencyWindow::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    okButton_ = ui_get_child_widget(rootWidget_, "Button_ok");
    return true;
}

bool PinCodeFrequencyWindow::canBeClosed(engine::Touch* touch) { return false; }

bool PinCodeFrequencyWindow::onClicked(engine::Touch* touch) { return false; }

/*
 * Builds a titled window and places the scrolling instruction list inside its loaded layout. All
 * the work happens in init(); afterwards the only thing answered here is whether a tap hit the
 * close button.
 */
#include <new>

#include "View/Account/OperateInstructionsWindow.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "View/Account/AccountWindowParts.h"
#include "View/Account/OperateInstructionsScrollLayer.h"
#include "base/RefCounted.h"

OperateInstructionsWindow* OperateInstructionsWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) OperateInstructionsWindow());
}

OperateInstructionsWindow::~OperateInstructionsWindow() = default;

bool OperateInstructionsWindow::init() {
    if (!UIWidget::init()) return false;
    // The root stays disabled as loaded: its button's own listener would
    // swallow the taps that the host hands to the window.
    account_window::placeRoot(this, rootWidget_, kLayout);
    game::ui::setText(rootWidget_, Names::kTitle, "202680");
    instructions_ = OperateInstructionsScrollLayer::create();
    // Neither a list that could not be made nor an absent layout fails init(): the window is still
    // returned, just without its instructions.
    if (instructions_ != nullptr && rootWidget_ != nullptr) {
        instructions_->setAnchorPoint(engine::Vec2(0, 0));
        instructions_->setPosition(engine::Vec2(0, 0));
        // The height repeats the list's own kVisibleHeight of 700, so the two have to change
        // together.
        instructions_->setContentSize(engine::Size(640, 700));
        rootWidget_->addChild(instructions_);
    }
    return true;
}

bool OperateInstructionsWindow::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, Names::kCloseButton, touch);
}

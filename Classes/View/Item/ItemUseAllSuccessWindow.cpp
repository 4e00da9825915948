#include "View/Item/ItemUseAllSuccessWindow.h"

#include "Constants/ui/new_widget.h"
#include "Constants/ui/ui.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

ItemUseAllSuccessWindow* ItemUseAllSuccessWindow::create() {
    return engine::initAutoreleased(new ItemUseAllSuccessWindow());
}

ItemUseAllSuccessWindow::~ItemUseAllSuccessWindow() = default;

bool ItemUseAllSuccessWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    windowWidget = game::ui::createWidget(this, kLayout, engine::Vec2(0, 0));
    const engine::Size size(600, 534);
    if (windowWidget != nullptr) windowWidget->setContentSize(size);
    setContentSize(size);
    return true;
}

void ItemUseAllSuccessWindow::showWindow(const engine::ValueMap& answer) { reply = answer; }

bool ItemUseAllSuccessWindow::onClickAndClose(engine::Touch* touch) {
    return ui_child_button_is_clicked(windowWidget, "Button_4", touch);
}

bool ItemUseAllSuccessWindow::onClickAndStay(engine::Touch* /*touch*/) { return false; }

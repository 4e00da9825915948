/*
 * Sizes the window to the director's visible area in init and answers true to every tap, which
 * closes it.
 */
#include "View/Window/PayloadWindowWidget.h"

#include "core/Director.h"

bool PayloadWindowWidget::init() {
    if (!AbstractWindowWidget::init()) return false;
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    setContentSize(engine::Size(visible.width, visible.height));
    return true;
}

bool PayloadWindowWidget::onClickAndClose(engine::Touch*) { return true; }

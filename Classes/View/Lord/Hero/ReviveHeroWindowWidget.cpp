#include "View/Lord/Hero/ReviveHeroWindowWidget.h"

#include "Constants/ui/new_widget.h"
#include "Constants/ui/ui.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

ReviveHeroWindowWidget* ReviveHeroWindowWidget::create() {
    return engine::initAutoreleased(new ReviveHeroWindowWidget());
}

ReviveHeroWindowWidget::~ReviveHeroWindowWidget() = default;

bool ReviveHeroWindowWidget::init() {
    if (!AbstractWindowWidget::init()) return false;
    layout = game::ui::createWidget(this, kLayout, engine::Vec2(0, 0));
    if (layout != nullptr) setContentSize(layout->getContentSize());
    return true;
}

bool ReviveHeroWindowWidget::onClickAndClose(engine::Touch* touch) {
    return ui_child_button_is_clicked(layout, "Button_close", touch);
}

bool ReviveHeroWindowWidget::onClickAndStay(engine::Touch* touch) { return ui_is_clicked(layout, touch); }

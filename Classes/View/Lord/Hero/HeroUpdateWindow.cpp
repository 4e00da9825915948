#include "View/Lord/Hero/HeroUpdateWindow.h"

#include "Constants/ui/new_widget.h"
#include "Constants/ui/ui.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

HeroUpdateWindow* HeroUpdateWindow::create() { return engine::initAutoreleased(new HeroUpdateWindow()); }

HeroUpdateWindow::~HeroUpdateWindow() = default;

bool HeroUpdateWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    topWidget = game::ui::createWidget(this, kTopLayout, engine::Vec2(0, 0));
    bottomWidget = game::ui::createWidget(this, kBottomLayout, engine::Vec2(0, 0));
    return true;
}

void HeroUpdateWindow::showWindow(const engine::ValueMap& values) { update = values; }

bool HeroUpdateWindow::onClickAndClose(engine::Touch* touch) {
    return ui_child_button_is_clicked(bottomWidget, "Button_1", touch);
}

bool HeroUpdateWindow::onClickAndStay(engine::Touch* /*touch*/) { return true; }

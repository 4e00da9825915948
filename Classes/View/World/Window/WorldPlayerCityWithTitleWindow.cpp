#include "View/World/Window/WorldPlayerCityWithTitleWindow.h"

#include "Constants/ui/ui.h"
#include "base/RefCounted.h"

WorldPlayerCityWithTitleWindow* WorldPlayerCityWithTitleWindow::create() { return engine::createAutoreleased<WorldPlayerCityWithTitleWindow>(); }

bool WorldPlayerCityWithTitleWindow::init() { return initWithLayout(kLayout); }

void WorldPlayerCityWithTitleWindow::showWindow(TileData&) {}

bool WorldPlayerCityWithTitleWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldPlayerCityWithTitleWindow::onClick(engine::Touch*) { return false; }

#include "View/World/Window/WorldPlayerCityWindow.h"

#include "Constants/ui/ui.h"
#include "base/RefCounted.h"

WorldPlayerCityWindow* WorldPlayerCityWindow::create() { return engine::createAutoreleased<WorldPlayerCityWindow>(); }

bool WorldPlayerCityWindow::init() { return initWithLayout(kLayout); }

void WorldPlayerCityWindow::showWindow(TileData&) {}

bool WorldPlayerCityWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldPlayerCityWindow::onClick(engine::Touch*) { return false; }

#include "View/World/Window/WorldSelfCityWindow.h"

#include "Constants/ui/ui.h"
#include "base/RefCounted.h"

WorldSelfCityWindow* WorldSelfCityWindow::create() { return engine::createAutoreleased<WorldSelfCityWindow>(); }

bool WorldSelfCityWindow::init() { return initWithLayout(kLayout); }

void WorldSelfCityWindow::showWindow(TileData&) {}

bool WorldSelfCityWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldSelfCityWindow::onClick(engine::Touch*) { return false; }

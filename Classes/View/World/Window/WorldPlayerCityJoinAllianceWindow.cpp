#include "View/World/Window/WorldPlayerCityJoinAllianceWindow.h"

#include "Constants/ui/ui.h"
#include "base/RefCounted.h"

WorldPlayerCityJoinAllianceWindow* WorldPlayerCityJoinAllianceWindow::create() { return engine::createAutoreleased<WorldPlayerCityJoinAllianceWindow>(); }

bool WorldPlayerCityJoinAllianceWindow::init() { return initWithLayout(kLayout); }

void WorldPlayerCityJoinAllianceWindow::showWindow(TileData&) {}

bool WorldPlayerCityJoinAllianceWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldPlayerCityJoinAllianceWindow::onClick(engine::Touch*) { return false; }

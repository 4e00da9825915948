#include "View/World/Window/WorldMoveCityWindow.h"

#include "Constants/ui/ui.h"
#include "base/RefCounted.h"

WorldMoveCityWindow* WorldMoveCityWindow::create() { return engine::createAutoreleased<WorldMoveCityWindow>(); }

bool WorldMoveCityWindow::init() { return initWithLayout(kLayout); }

void WorldMoveCityWindow::showWindow(const WorldPoint& tile, int itemId) {
    setTile(tile);
    tile_ = tile;
    itemId_ = itemId;
}

bool WorldMoveCityWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldMoveCityWindow::onClick(engine::Touch*) { return false; }

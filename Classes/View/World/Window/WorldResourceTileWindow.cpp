#include "View/World/Window/WorldResourceTileWindow.h"

#include "Constants/ui/ui.h"
#include "base/RefCounted.h"

WorldResourceTileWindow* WorldResourceTileWindow::create() { return engine::createAutoreleased<WorldResourceTileWindow>(); }

bool WorldResourceTileWindow::init() { return initWithLayout(kLayout); }

void WorldResourceTileWindow::showWindow(TileData&) {}

bool WorldResourceTileWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldResourceTileWindow::onClick(engine::Touch*) { return false; }

#include "View/World/Window/WorldEmptyTileWindow.h"

#include "Constants/ui/ui.h"
#include "base/RefCounted.h"

WorldEmptyTileWindow* WorldEmptyTileWindow::create() { return engine::createAutoreleased<WorldEmptyTileWindow>(); }

bool WorldEmptyTileWindow::init() { return initWithLayout(kLayout); }

void WorldEmptyTileWindow::showWindow(const WorldPoint& tile) { setTile(tile); }

bool WorldEmptyTileWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldEmptyTileWindow::onClick(engine::Touch*) { return false; }

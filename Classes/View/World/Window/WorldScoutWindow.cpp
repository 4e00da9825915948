#include "View/World/Window/WorldScoutWindow.h"

#include "Constants/ui/ui.h"
#include "base/RefCounted.h"

WorldScoutWindow* WorldScoutWindow::create() { return engine::createAutoreleased<WorldScoutWindow>(); }

bool WorldScoutWindow::init() { return initWithLayout(kLayout); }

void WorldScoutWindow::showWindow(TileData&) {}

bool WorldScoutWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldScoutWindow::onClick(engine::Touch*) { return false; }

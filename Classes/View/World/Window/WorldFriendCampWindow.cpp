#include "View/World/Window/WorldFriendCampWindow.h"

#include "Constants/ui/ui.h"
#include "base/RefCounted.h"

WorldFriendCampWindow* WorldFriendCampWindow::create() { return engine::createAutoreleased<WorldFriendCampWindow>(); }

bool WorldFriendCampWindow::init() { return initWithLayout(kLayout); }

void WorldFriendCampWindow::showWindow(TileData&) {}

bool WorldFriendCampWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldFriendCampWindow::onClick(engine::Touch*) { return false; }

#include "View/World/Window/WorldMonsterDetailWindow.h"

#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"

WorldMonsterDetailWindow* WorldMonsterDetailWindow::create() {
    return engine::createAutoreleased<WorldMonsterDetailWindow>();
}

bool WorldMonsterDetailWindow::init() {
    if (!WorldTileWindow::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    return true;
}

// The tile's record comes with the world map data.
void WorldMonsterDetailWindow::showWindow(TileData& tile) {}

bool WorldMonsterDetailWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldMonsterDetailWindow::onClick(engine::Touch* touch) { return false; }

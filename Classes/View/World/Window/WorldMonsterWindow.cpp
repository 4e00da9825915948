#include "View/World/Window/WorldMonsterWindow.h"

#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"

WorldMonsterWindow* WorldMonsterWindow::create() { return engine::createAutoreleased<WorldMonsterWindow>(); }

bool WorldMonsterWindow::init() {
    if (!WorldTileWindow::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    return true;
}

// The tile's record comes with the world map data.
void WorldMonsterWindow::showWindow(TileData& tile) {}

bool WorldMonsterWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldMonsterWindow::onClick(engine::Touch* touch) { return false; }

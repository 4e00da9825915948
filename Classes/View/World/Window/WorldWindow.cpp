/*
 * Holds what the map popups share: the tile they are about, the loading of their layout and the
 * queue for their actions. Both setTile overloads end in the one that writes the members.
 */
#include "View/World/Window/WorldWindow.h"

#include <utility>

#include "Constants/ui/widget_util.h"
#include "Data/World/TileData.h"
#include "core/Director.h"

bool WorldWindow::onBookmarkClick(engine::Touch*) { return false; }

void WorldWindow::setTile(int64_t tileId, int x, int y, int serverId) {
    tileId_ = tileId;
    x_ = x;
    y_ = y;
    serverId_ = serverId;
}

void WorldWindow::runLater(std::function<void()> action) {
    // An empty function is dropped here, since calling one later would throw.
    if (!action) return;
    engine::Director::getInstance().getScheduler().runOnGlThread(std::move(action));
}

void WorldWindow::setTile(const WorldPoint& tile) {
    int32_t x = 0;
    int32_t y = 0;
    int32_t serverId = 0;
    // Each coordinate falls back to 0 by itself, so one bad value does not spoil the others.
    if (!floorTileCoordinate(tile.x, x)) x = 0;
    if (!floorTileCoordinate(tile.y, y)) y = 0;
    if (!floorTileCoordinate(tile.z, serverId)) serverId = 0;
    setTile(TileData::generateId(tile), x, y, serverId);
}

bool WorldWindow::initWithLayout(const char* layout) {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, layout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) setContentSize(rootWidget_->getContentSize());
    return true;
}

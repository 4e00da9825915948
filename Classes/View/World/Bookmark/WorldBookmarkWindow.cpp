#include "View/World/Bookmark/WorldBookmarkWindow.h"

#include <new>

#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "base/RefCounted.h"

WorldBookmarkWindow* WorldBookmarkWindow::create() { return engine::initAutoreleased(new (std::nothrow) WorldBookmarkWindow()); }

bool WorldBookmarkWindow::init() {
    rootWidget_ = AbstractWindowWidget::init() ? addWindowLayout(kLayout, true) : nullptr;
    return rootWidget_ != nullptr;
}

void WorldBookmarkWindow::showWindow(const WorldPoint& tile) {
    tileId_ = TileData::generateId(tile);
    if (!floorTileCoordinate(tile.x, x_)) x_ = 0;
    if (!floorTileCoordinate(tile.y, y_)) y_ = 0;
    if (!floorTileCoordinate(tile.z, serverId_)) serverId_ = 0;
    WorldDataManager* store = WorldDataManager::getInstance();
    const bool held = store != nullptr && store->getTileMapBookmark(tileId_) != nullptr;
    mode_ = held ? kModeEdit : kModeAdd;
}

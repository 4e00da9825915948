#include "View/World/Window/WorldWindow.h"

bool WorldWindow::onBookmarkClick(engine::Touch* touch) { return false; }

void WorldWindow::setTile(int64_t tileId, int x, int y, int serverId) {
    tileId_ = tileId;
    x_ = x;
    y_ = y;
    serverId_ = serverId;
}

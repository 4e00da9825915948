#include "View/World/Window/WorldWindow.h"

#include <utility>

#include "core/Director.h"

bool WorldWindow::onBookmarkClick(engine::Touch*) { return false; }

void WorldWindow::setTile(int64_t tileId, int x, int y, int serverId) {
    tileId_ = tileId;
    x_ = x;
    y_ = y;
    serverId_ = serverId;
}

void WorldWindow::runLater(std::function<void()> action) {
    if (!action) return;
    engine::Director::getInstance().getScheduler().runOnGlThread(std::move(action));
}

#include "Controller/WorldCrossServerController.h"

#include <cmath>
#include <memory>
#include <new>

#include "Data/GameUser.h"
#include "core/Engine.h"

namespace {
std::unique_ptr<WorldCrossServerController> g_instance;
std::once_flag g_once;

// The floor of a coordinate, or nothing when it is no finite int.
bool floorToInt(float value, int& out) {
    if (!std::isfinite(value)) return false;
    const double floored = std::floor(static_cast<double>(value));
    if (floored < -2147483648.0 || floored > 2147483647.0) return false;
    out = static_cast<int>(floored);
    return true;
}
}  // namespace

WorldCrossServerController* WorldCrossServerController::getInstance() {
    std::call_once(g_once, &WorldCrossServerController::initInstance);
    return g_instance.get();
}

void WorldCrossServerController::initInstance() {
    g_instance.reset(new (std::nothrow) WorldCrossServerController());
    if (!g_instance) return;
    engine::Engine::addResetHook([] {
        if (g_instance) g_instance->resetAllData();
    });
}

void WorldCrossServerController::setServer(int serverId, bool opened) {
    std::lock_guard<std::mutex> lock(mutex_);
    servers_[serverId] = opened;
}

bool WorldCrossServerController::hasServer(int serverId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return servers_.count(serverId) != 0;
}

bool WorldCrossServerController::isServerOpened(int serverId) const {
    GameUser* user = GameUser::getInstance();
    if (user != nullptr && user->getWorldServerId() == serverId && serverId != 0) return true;
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = servers_.find(serverId);
    return found != servers_.end() && found->second;
}

bool WorldCrossServerController::isTileValid(float x, float y, float serverId) const {
    int tileX = 0;
    int tileY = 0;
    int server = 0;
    if (!floorToInt(x, tileX) || !floorToInt(y, tileY) || !floorToInt(serverId, server)) return false;
    if (!hasServer(server)) return false;
    if (tileX < 0 || tileX >= 512 || tileY < 0 || tileY >= 1024) return false;
    return (tileX % 2) == (tileY % 2);
}

bool WorldCrossServerController::shouldHideWarZoneArea(int serverId, int x, int y) const {
    return !isServerOpened(serverId) && x >= 128 && x < 384 && y >= 448 && y < 576;
}

void WorldCrossServerController::resetAllData() {
    std::lock_guard<std::mutex> lock(mutex_);
    servers_.clear();
}

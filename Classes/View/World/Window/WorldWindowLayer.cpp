#include "View/World/Window/WorldWindowLayer.h"

#include <new>

#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"

WorldWindowLayer* WorldWindowLayer::create() { return engine::initAutoreleased(new (std::nothrow) WorldWindowLayer()); }

WorldWindowLayer::WorldWindowLayer() = default;

WorldWindowLayer::~WorldWindowLayer() {
    WorldController* world = WorldController::getInstance();
    if (world != nullptr && world->getWorldWindowLayer() == this) world->setWindowLayer(nullptr);
}

// The world controller opens its windows in the latest host.
bool WorldWindowLayer::init() {
    if (!TouchChainNodeLayer::init()) return false;
    if (WorldController* world = WorldController::getInstance()) world->setWindowLayer(this);
    return true;
}

bool WorldWindowLayer::onClick(engine::Touch*) { return false; }

bool WorldWindowLayer::showMarchWindow(int queueId) {
    const std::shared_ptr<MarchQueue> march = GameUser::getInstance()->getMarchQueue(queueId);
    if (!march) return false;
    showMarchWindow(*march);
    return true;
}

void WorldWindowLayer::showMarchWindow(const MarchQueue& march) {
    engine::Log::info("WorldWindowLayer march window %d", march.getId());
    shownMarchId_ = march.getId();
    shownMarchGlobalId_ = march.getGlobalId();
}

bool WorldWindowLayer::showMarchWindow(const std::string& globalId) {
    std::shared_ptr<MarchQueue> march = WorldDataManager::getInstance()->getMapMarchData(globalId);
    if (!march) {
        for (const auto& [id, own] : GameUser::getInstance()->getMarchQueues()) {
            if (own && own->getGlobalId() == globalId) march = own;
        }
    }
    if (!march) return false;
    showMarchWindow(*march);
    return true;
}

void WorldWindowLayer::initWindow(const std::shared_ptr<TileData>& tile, const WorldPoint& position) {
    initWindowTile_ = position;
    engine::Log::info("WorldWindowLayer: popup of position %d,%d,%d (%s) waits for the tile windows",
                      static_cast<int>(position.x), static_cast<int>(position.y), static_cast<int>(position.z),
                      tile ? "loaded" : "not loaded");
}

void WorldWindowLayer::hideAllWindows() {
    shownMarchId_ = 0;
    shownMarchGlobalId_.clear();
}

void WorldWindowLayer::showMoveCityWindow(const WorldPoint& tile, int itemId) {
    moveCityTile_ = tile;
    moveCityItem_ = itemId;
    engine::Log::info("WorldWindowLayer: move-city window for tile %d,%d,%d with item %d waits for the tile windows",
                      static_cast<int>(tile.x), static_cast<int>(tile.y), static_cast<int>(tile.z), itemId);
}

void WorldWindowLayer::showScoutWindow(int64_t tileId) {
    engine::Log::info("WorldWindowLayer: scout window for tile %lld waits for the tile windows",
                      static_cast<long long>(tileId));
}

void WorldWindowLayer::showReinforceWindow(int64_t tileId) {
    engine::Log::info("WorldWindowLayer: reinforce window for tile %lld waits for the tile windows",
                      static_cast<long long>(tileId));
}

void WorldWindowLayer::showCityWindow(const std::shared_ptr<TileData>& tile) {
    if (!tile) return;
    engine::Log::info("WorldWindowLayer: popup of tile %lld waits for the tile windows",
                      static_cast<long long>(tile->getId()));
}

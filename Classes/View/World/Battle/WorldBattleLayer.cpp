#include "View/World/Battle/WorldBattleLayer.h"

#include "Data/World/TileData.h"
#include "Data/World/WorldPoint.h"
#include "Logic/Battle/BattleManager.h"
#include "View/MainScene.h"
#include "View/ScreenCreate.h"
#include "View/UIManager.h"
#include "base/Value.h"

WorldBattleLayer* WorldBattleLayer::create() {
    return screen_create::zeroFilled<WorldBattleLayer>([](void* storage) { return new (storage) WorldBattleLayer(); });
}

bool WorldBattleLayer::init() { return TouchChainMiddleLayer::init(); }

bool WorldBattleLayer::onClick(engine::Touch* /*touch*/) { return false; }

void WorldBattleLayer::onTeamRallyTimeSelected(void* object) {
    const auto* data = static_cast<const engine::ValueMap*>(object);
    if (data == nullptr) return;
    const auto found = data->find("rally_time");
    if (found != data->end()) rallyTimeIndex = found->second.asInt();
}

void WorldBattleLayer::onMarchQueuesUpdated(void* object) {
    const auto* data = static_cast<const engine::ValueMap*>(object);
    if (data == nullptr || marchQueueId < 0) return;
    const auto found = data->find("id");
    if (found == data->end() || found->second.asInt() != marchQueueId) return;
    closeSelf();
}

void WorldBattleLayer::lazyUpdateTileData(const std::shared_ptr<TileData>& tileData, int value,
                                          const WorldPoint& tile) {
    lazyUpdateTileData(tileData, tile);
    mode = WORLD_RALLY;
    rallyValue = value;
}

void WorldBattleLayer::closeSelf() {
    MainScene* scene = UIManager::getInstance()->getMainScene();
    if (scene != nullptr) scene->doCloseLayerLater(getTag());
}

void WorldBattleLayer::lazyUpdateTileData(const std::shared_ptr<TileData>& tileData, const WorldPoint& tile) {
    mode = WORLD;
    tileId = tileData ? tileData->getId() : TileData::generateId(tile);
    target = Target{tile.x, tile.y, tile.z};
    if (BattleManager* battle = BattleManager::getInstance()) battle->doGetSoldierInfo();
}

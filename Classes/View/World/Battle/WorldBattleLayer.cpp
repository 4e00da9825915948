#include "View/World/Battle/WorldBattleLayer.h"

#include "Data/World/TileData.h"
#include "Data/World/WorldPoint.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceWarData.h"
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

void WorldBattleLayer::lazyUpdateAllianceMember(const WorldPoint& tile, const std::string& ally,
                                                const std::string& user) {
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    if (alliance == nullptr || !alliance->hasAlliance() || ally != alliance->getAllianceId()) return;
    mode = REINFORCE;
    target = Target{tile.x, tile.y, tile.z};
    allianceId = ally;
    userId = user;
    allianceWar = nullptr;
    if (BattleManager* battle = BattleManager::getInstance()) battle->doGetSoldierInfo();
}

void WorldBattleLayer::lazyUpdateAllianceWarData(const std::shared_ptr<AllianceWarData>& war) {
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    if (war == nullptr || alliance == nullptr || !alliance->hasAlliance()) return;
    mode = ALLIANCE_WAR;
    if (war->isTeamRally()) {
        target = Target{static_cast<float>(war->getStartX()), static_cast<float>(war->getStartY()),
                        static_cast<float>(war->getStartServerId())};
    } else if (war->isTeamDefense()) {
        target = Target{static_cast<float>(war->getEndX()), static_cast<float>(war->getEndY()),
                        static_cast<float>(war->getEndServerId())};
    }
    allianceWar = war;
    allianceId.clear();
    userId.clear();
    if (BattleManager* battle = BattleManager::getInstance()) battle->doGetSoldierInfo();
}

/*
 * Ties the world map to the notification center and answers small questions about tiles and
 * marches. init pairs a table of event names with a table of member handlers, and the destructor
 * walks the same name table to unregister. Resource kinds for tiles and marches both pass through
 * one switch, whose result picks the small icon. Apart from the stored tile animation states, the
 * work is handed to the managers, and a missing manager turns the call into a no-op.
 */
#include "Controller/WorldController.h"

#include <mutex>
#include <new>

#include "Config/Item/ItemConfig.h"
#include "Constants/AppConstants.h"
#include "Constants/WorldConstants.h"
#include "Logic/Notices.h"
#include "core/ProcessInstance.h"
#include "Controller/ResourceController.h"
#include "Controller/WindowController.h"
#include "View/CommonPopupLayer.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Constants/ValueMapUtils.h"
#include "Data/LocalDataManager.h"
#include "Data/Village.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/World/WorldManager.h"
#include "View/Common/BoostLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/World/WorldMapLayer.h"
#include "2d/Call.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {
// Tile kinds and march target map types to resource kinds; 1 outside.
int resourceTypeOfKind(int kind) {
    // The kinds do not run in step with the results: 9 gives 5 while 8 gives 6. An unknown kind
    // gives 1, the same as kind 4, so a caller that must tell them apart has to check beforehand.
    switch (kind) {
        case 4: return 1;
        case 5: return 2;
        case 6: return 3;
        case 7: return 4;
        case 9: return 5;
        case 8: return 6;
        default: return 1;
    }
}

}  // namespace

// Position matters: entry i is served by entry i of kHandlers in init, so both tables must be
// reordered or extended together, along with the size 8 and the loop bound there.
const char* const WorldController::kObservedEvents[8] = {
    UI_WORLD_REINFORCE_EVENT, APP_DID_ENTER_MAIN_SCENE, UI_WORLD_NEVER_SHOW_GATHER_GOLD_TIP, notice::kWorldMoveCityOk,
    APP_DID_AUTO_RECONNECT,   APP_DID_AUTO_RETRY,       kNewbieMoveCityEvent,                kEpicMoveCityEvent,
};

WorldController* WorldController::getInstance() {
    return engine::process_instance::once<WorldController>([] { return new (std::nothrow) WorldController(); });
}

WorldController::WorldController() = default;

WorldController::~WorldController() {
    // During shutdown the center may be destroyed before this controller; the observers then went
    // with it, and it must not be asked for again.
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    for (const char* name : kObservedEvents) center.removeObserver(this, name);
}

void WorldController::init() {
    using Handler = void (WorldController::*)(const engine::Notice&);
    static constexpr Handler kHandlers[8] = {
        &WorldController::onUIWorldReinforceEvent, &WorldController::onAppDidEnterMainScene,
        &WorldController::onNeverShowGatherGoldTip, &WorldController::onSelfMoveCityUpdated,
        &WorldController::onAppDidAutoRetry,       &WorldController::onAppDidAutoRetry,
        &WorldController::onNewbieMoveCity,        &WorldController::onEpicMoveCity,
    };
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    for (size_t i = 0; i < 8; ++i) {
        const Handler handler = kHandlers[i];
        // The lambda holds a raw this, so the registration must not outlive the controller; the
        // destructor's removal by the same target and name ensures that.
        center.addObserver(
            this, [this, handler](const engine::Notice& object) { (this->*handler)(object); }, kObservedEvents[i]);
    }
}

void WorldController::onAppDidEnterMainScene(const engine::Notice& /*object*/) {
    if (WorldManager* world = WorldManager::getInstance()) world->doGetUserMapFavorite();
}

void WorldController::onNeverShowGatherGoldTip(const engine::Notice& /*object*/) {
    if (LocalDataManager* local = LocalDataManager::getInstance()) local->setUserShouldShowGatherGoldTips(false);
}

void WorldController::setTileAnimationStatus(int64_t tileId, int32_t status) {
    tileAnimationStatuses_[tileId] = status;
}

int32_t WorldController::getTileAnimationStatus(int64_t tileId) const {
    // A lookup with find leaves the map unchanged, where operator[] would insert an entry for each
    // tile asked about.
    const auto found = tileAnimationStatuses_.find(tileId);
    return found != tileAnimationStatuses_.end() ? found->second : 0;
}

int WorldController::getResourceType(const TileData& tile) {
    if (!tile.isResource() && !tile.isMonsterResource()) return 1;
    return resourceTypeOfKind(tile.getType());
}

std::string WorldController::getSmallIcon(const TileData& tile) {
    if (!tile.isResource() && !tile.isMonsterResource()) return std::string();
    // Tested before the mapping, which would turn kind 8 into resource kind 6 and ask for an
    // ordinary resource icon.
    if (tile.getType() == kDiamondTile) return ResourceController::getDiamondSmallIcon();
    return ResourceController::getResourceSmallIcon(getResourceType(tile));
}

void WorldController::cancelTeamRally(const MarchQueue& march) {
    // A rally member who is not the leader stops here, so only the leader's march can dismiss the
    // whole rally.
    if (!march.isBusy() || !march.isTeamRally() || !march.isLeader()) return;
    if (AllianceManager* alliance = AllianceManager::getInstance()) alliance->doDismissAllianceTroops(march.getWarId());
}

// The march's state is not checked: a target outside the table also gives 1, which is why
// getSmallIcon tests for gathering or collecting first.
int WorldController::getResourceType(const MarchQueue& march) { return resourceTypeOfKind(march.getTargetMapType()); }

std::string WorldController::getSmallIcon(const MarchQueue& march) {
    if (!march.isGathering() && !march.isCollecting()) return std::string();
    if (march.getTargetMapType() == kDiamondTile) return ResourceController::getDiamondSmallIcon();
    return ResourceController::getResourceSmallIcon(getResourceType(march));
}

// The actions of the world tile popups: profile, scouting, the reinforce
// window, resource help, the march setup for a tile, the troops on a tile,
// the monster popups, hero energy, the captive list and alliance joining.
// Each checks its gates in a fixed order and stops at the first that fails
// with its alert. Screens that must open after the current touch are handed
// to the engine's GL-thread queue, and what they need is read from the store
// again when they run.
#include "Controller/WorldController.h"

#include <functional>
#include <memory>
#include <string>

#include "Controller/ResearchController.h"
#include "Controller/WindowController.h"
#include "Controller/WorldControllerSteps.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/Building/Building.h"
#include "Data/Building/TechData.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Battle/BattleManager.h"
#include "Logic/Battle/Validator/ScoutValidator.h"
#include "Logic/Building/BuildingConstants.h"
#include "View/CommonPopupLayer.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/World/Battle/WorldBattleLayer.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "2d/Call.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

namespace {
using world_steps::alert;
using world_steps::later;

std::shared_ptr<TileData> storedTile(int64_t tileId) {
    WorldDataManager* store = WorldDataManager::getInstance();
    return store != nullptr ? store->getTileData(tileId) : nullptr;
}

// The march setup for a march to the tile, on the next frame; the tile's
// record is read then (an empty tile has none).
void scheduleBattleLayer(const WorldPoint& tile) {
    later([tile] {
        MainScene* scene = mainScene();
        WorldBattleLayer* setup = scene != nullptr ? scene->getBattleLayer() : nullptr;
        if (setup == nullptr) return;
        WorldDataManager* store = WorldDataManager::getInstance();
        const std::shared_ptr<TileData> record = store != nullptr ? store->getTileData(tile) : nullptr;
        setup->lazyUpdateTileData(record, tile);
        scene->showBattleLayer();
    });
}

// Going back from a popup: on the next frame the tile's popup opens again
// with the store's record of that moment, when the map's window layer lives.
engine::Call* reopenCityWindowLater(WorldController* controller, int64_t tileId) {
    return engine::Call::create([controller, tileId] {
        later([controller, tileId] {
            const std::shared_ptr<TileData> tile = storedTile(tileId);
            if (!tile) return;
            if (WorldWindowLayer* windows = controller->getWorldWindowLayer()) windows->showCityWindow(tile);
        });
    });
}

}  // namespace

void WorldController::showProfile(int64_t tileId) {
    const std::shared_ptr<TileData> tile = storedTile(tileId);
    MainScene* scene = mainScene();
    if (!tile || scene == nullptr) return;
    NewLordInfoLayer* profile = scene->getNewLordInfoLayer();
    if (profile == nullptr) return;
    profile->updateLordInfo(tile->getOccupied());
    scene->showNewLordInfoLayer();
}

void WorldController::showScout(int64_t tileId) {
    WorldWindowLayer* windows = windowLayer_;
    if (windows == nullptr) return;
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<TechData> research = user != nullptr ? user->getTechData(kScoutTech) : nullptr;
    if (!research || research->getLevel() <= 0) {
        if (WindowController* confirm = WindowController::getInstance())
            confirm->showConfirmWindow("A10001", "A40001", ResearchController::kShowScoutResearch, "", "B100033",
                                       "B100034", "");
        return;
    }
    windows->showScoutWindow(tileId);
}

void WorldController::scout(int64_t tileId, double scoutCost) {
    ScoutValidator validator;
    validator.setTileDataId(tileId);
    validator.setScoutCost(scoutCost);
    if (!validator.validate()) {
        // The screens show this icon whatever the validator's own.
        engine::ValueMap notice{{"icon", "icon_tip0"}, {"text", validator.getText()}};
        engine::NotificationCenter::getInstance().postNotification(UI_ERROR_MESSAGE, &notice);
        return;
    }
    // Scouting checks no march range.
    checkSelfMagicShield([tileId] {
        if (BattleManager* battle = BattleManager::getInstance()) battle->doScout(tileId);
    }, false);
}

void WorldController::showInfo(int64_t /*tileId*/) { CommonPopupLayer::showLargeInfo("300211", "300212"); }

void WorldController::showReinforce(int64_t tileId) {
    if (!storedTile(tileId)) return;
    if (!AllianceDataManager::isMember()) {
        alert("W300000", "W103003");
        return;
    }
    if (windowLayer_ != nullptr) windowLayer_->showReinforceWindow(tileId);
}

bool WorldController::showResourceHelp(int64_t tileId) {
    const std::shared_ptr<TileData> tile = storedTile(tileId);
    if (!tile) return false;
    return showResourceHelp(tile->getVec3(), tile->getOccupied());
}

bool WorldController::showResourceHelp(const std::shared_ptr<AllianceMember>& member) {
    if (!member) return false;
    const WorldPoint tile{static_cast<float>(member->getX()), static_cast<float>(member->getY()),
                          static_cast<float>(member->getWorldServerId())};
    return showResourceHelp(tile, member->getId());
}

bool WorldController::showResourceHelp(const WorldPoint& tile, const std::string& userId) {
    if (!AllianceDataManager::isMember()) {
        alert("W300000", "W103003");
        return false;
    }
    if (!Building::hasBuilding(kTradeHallType)) {
        alert("W300000", "W103002");
        return false;
    }
    // The range check shows its own alert.
    if (!checkMarchDistance(tile)) return false;
    MainScene* scene = mainScene();
    if (scene == nullptr) return false;
    scene->showNewAllianceCaravanLayer(userId);
    return true;
}

bool WorldController::canOccupy(const WorldPoint& tile) {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr || !user->getIdleMarchQueue()) {
        alert("W300000", "W101001");
        return false;
    }
    // A tile the store does not hold is empty, and so unguarded.
    WorldDataManager* store = WorldDataManager::getInstance();
    const std::shared_ptr<TileData> record = store != nullptr ? store->getTileData(tile) : nullptr;
    if (record && record->getIsGuard() != 0) {
        alert("W300000", "W101003");
        return false;
    }
    return checkMarchDistance(tile);
}

void WorldController::showOccupy(int64_t tileId) { showOccupy(TileData::getTileById(tileId)); }

void WorldController::showOccupy(const WorldPoint& tile) {
    if (canOccupy(tile)) scheduleBattleLayer(tile);
}

void WorldController::showOccupyAndCheckShield(int64_t tileId) {
    showOccupyAndCheckShield(TileData::getTileById(tileId));
}

void WorldController::showOccupyAndCheckShield(const WorldPoint& tile) {
    if (!canOccupy(tile)) return;
    checkSelfMagicShield([tile] { scheduleBattleLayer(tile); }, false);
}

void WorldController::showTroop(int64_t tileId) {
    const std::shared_ptr<TileData> tile = storedTile(tileId);
    if (!tile) return;
    if (tile->isKingdomCity()) {
        CommonPopupLayer::showWorldTroop(*tile, reopenCityWindowLater(this, tileId));
        return;
    }
    GameUser* user = GameUser::getInstance();
    const WorldPoint at = tile->getVec3();
    const std::shared_ptr<MarchQueue> march = user != nullptr ? user->getMarchQueueByEndpoint(at.x, at.y, at.z)
                                                              : nullptr;
    if (march) CommonPopupLayer::showWorldTroop(*march, reopenCityWindowLater(this, tileId));
}

void WorldController::showMonsterDetail(int64_t tileId) {
    const std::shared_ptr<TileData> tile = storedTile(tileId);
    if (!tile) return;
    // Going back shows the record held now, not the store's later one.
    CommonPopupLayer::showMonsterDetail(*tile, engine::Call::create([tile] {
        later([tile] { CommonPopupLayer::showMonster(*tile); });
    }));
}

void WorldController::showHeroEnergy(int64_t tileId) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    ItemPurchaseLayer* purchase = scene->getItemPurchaseLayer();
    if (purchase == nullptr) return;
    scene->showItemPurchaseLayer();
    purchase->updatePurchaseItems(kHeroEnergyPurchase);
    purchase->setLayerCloseCallback([tileId] {
        if (const std::shared_ptr<TileData> tile = storedTile(tileId)) CommonPopupLayer::showMonster(*tile);
    });
}

void WorldController::showCaptureListWindow(int64_t tileId) {
    const std::shared_ptr<TileData> tile = storedTile(tileId);
    if (!tile) return;
    CommonPopupLayer::showCaptureList(*tile, engine::Call::create([this, tile] {
        later([this, tile] {
            if (windowLayer_ != nullptr) windowLayer_->showCityWindow(tile);
        });
    }));
}

void WorldController::joinAlliance(int64_t tileId) {
    const std::shared_ptr<TileData> tile = storedTile(tileId);
    if (!tile) return;
    const std::string allianceId = tile->getOccupiedAlliance();
    AllianceManager* alliances = AllianceManager::getInstance();
    if (allianceId.empty() || alliances == nullptr) return;
    if (tile->isAllianceOpen()) {
        alliances->doJoinAlliance(allianceId, 0);
    } else {
        alliances->doApplyJoinAlliance(allianceId);
    }
}

void WorldController::inviteJoinAlliance(int64_t tileId) {
    const std::shared_ptr<TileData> tile = storedTile(tileId);
    if (!tile || !tile->getOccupiedAlliance().empty()) return;
    if (AllianceManager* alliances = AllianceManager::getInstance())
        alliances->doInviteAllianceMember(tile->getOccupied());
}

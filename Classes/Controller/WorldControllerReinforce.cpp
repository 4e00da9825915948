// Sending troops to help or to fight together: reinforcing an ally's city,
// defending an alliance war, attacking a monster, joining a rally. The march
// setup opens on a following frame, after the touch that asked for it has
// finished; its actions hold ids, not records, and look the member or war up
// again then: a record gone meanwhile opens nothing.
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "Controller/WindowController.h"
#include "Controller/WorldControllerSteps.h"
#include "Controller/WorldController.h"
#include "Controller/WorldCrossServerController.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/Alliance/Validator/JoinTeamAttackValidator.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/World/WorldManager.h"
#include "View/CommonPopupLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/World/Battle/WorldBattleLayer.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"

namespace {
using world_steps::alert;
using world_steps::later;

// After the current touch has finished: at the start of a following frame.

void alertLater(const char* title, const char* text) {
    // Captures the pointers, not the characters, so both texts must outlive the call. The string
    // literals passed in this code do.
    later([title, text] { alert(title, text); });
}

void alertAlreadyReinforcing() { alertLater("W500028", "W500029"); }
void alertTakesNoReinforcement() { alertLater("W300000", "W203020"); }

// The checks on a target's reinforcement room: none at all alerts, a full
// one ends quietly.
bool hasRoom(int count, int maximum) {
    // A target at 4 of 5 has room and one at 5 of 5 is refused without a message. The alert is
    // kept for a maximum of 0 or less.
    if (maximum <= 0) {
        alertTakesNoReinforcement();
        return false;
    }
    return count < maximum;
}

WorldPoint tileOf(int x, int y, int serverId) {
    return WorldPoint{static_cast<float>(x), static_cast<float>(y), static_cast<float>(serverId)};
}

WorldPoint memberTile(const AllianceMember& member) {
    return tileOf(member.getX(), member.getY(), member.getWorldServerId());
}

// The march setup on the main scene, or null when either is missing.
WorldBattleLayer* battleLayer(MainScene*& scene) {
    // Sets the caller's scene as a side effect. A non-null result implies a non-null scene, which
    // is why callers test just the layer before using both.
    scene = mainScene();
    return scene != nullptr ? scene->getBattleLayer() : nullptr;
}

// Used when the player asks and again when the setup opens, so that the later step works on the
// record as it is then.
std::shared_ptr<AllianceWarData> warOf(int32_t warId) {
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    return alliance != nullptr ? alliance->getAllianceWarData(warId) : nullptr;
}

std::shared_ptr<AllianceMember> memberOf(const std::string& allianceId, const std::string& memberId) {
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    return alliance != nullptr ? alliance->getMember(allianceId, memberId) : nullptr;
}

// The shield check's action: the opening, on a following frame.
std::function<void()> onLaterFrame(std::function<void()> open) {
    // Wraps the opening so that calling the result merely queues it. The shield check can
    // therefore call it at any moment without the setup opening in the middle of a touch.
    return [open = std::move(open)] { later(open); };
}

// The march setup for the ally's city, when the scene has one.
void openReinforcement(const WorldPoint& tile, const std::string& allianceId, const std::string& userId) {
    MainScene* scene = nullptr;
    WorldBattleLayer* setup = battleLayer(scene);
    if (setup == nullptr) return;
    // The setup is filled before it is shown, so it does not appear with the data of an earlier
    // target.
    setup->lazyUpdateAllianceMember(tile, allianceId, userId);
    scene->showBattleLayer();
}

// The finite test comes first, so NaN and infinity match nothing. 12.7 matches 12.
bool sameFloor(float value, int whole) { return std::isfinite(value) && std::floor(value) == whole; }

}  // namespace

void WorldController::onUIWorldReinforceEvent(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const engine::ValueMap& payload = *object.map();
    // A tile id takes precedence when both keys are present; a payload with neither is ignored.
    if (valuemap_contains_key(payload, "tile_id")) {
        reinforce(static_cast<int64_t>(try_get_longlong_value(payload, "tile_id", 0)));
    } else if (valuemap_contains_key(payload, "war_id")) {
        defendAllianceWar(try_get_int_value(payload, "war_id", 0));
    }
}

// The checks run from the tile record to the range, and their order fixes which message appears: a
// kingdom that cannot be reinforced ends quietly, an own march already there alerts, then room and
// distance are tested. The shield check comes last and receives the opening as its action.
void WorldController::reinforce(int64_t tileId) {
    WorldDataManager* store = WorldDataManager::getInstance();
    const std::shared_ptr<TileData> tile = store != nullptr ? store->getTileData(tileId) : nullptr;
    if (!tile) return;
    const WorldPoint position = tile->getVec3();
    WorldCrossServerController* kingdoms = WorldCrossServerController::getInstance();
    if (kingdoms == nullptr || !kingdoms->canReinforce(position)) return;
    if (hasReinforced(tileId)) {
        alertAlreadyReinforcing();
        return;
    }
    if (!hasRoom(tile->getReinforceCount(), tile->getReinforceMax())) return;
    if (!checkMarchDistance(position)) return;
    // Copied as strings because the tile record may be replaced before the action runs. The action
    // uses these values as they were when the player asked.
    const std::string allianceId = tile->getOccupiedAlliance();
    const std::string userId = tile->getOccupied();
    checkSelfMagicShield(
        onLaterFrame([position, allianceId, userId] { openReinforcement(position, allianceId, userId); }), false);
}

// The same checks for a target known by its member record. Unlike the tile variant, the delayed
// action reads the member afresh and does not rely on a stored position.
void WorldController::reinforce(const std::string& allianceId, const std::string& memberId) {
    const std::shared_ptr<AllianceMember> member = memberOf(allianceId, memberId);
    if (!member) return;
    if (hasReinforced(memberTile(*member))) {
        alertAlreadyReinforcing();
        return;
    }
    if (!hasRoom(member->getReinforce(), member->getReinforceMax())) return;
    if (!checkMarchDistance(memberTile(*member))) return;
    checkSelfMagicShield(
        onLaterFrame([allianceId, memberId] {
            // The member may have left or moved while the player confirmed.
            const std::shared_ptr<AllianceMember> current = memberOf(allianceId, memberId);
            if (!current) return;
            MainScene* scene = nullptr;
            WorldBattleLayer* setup = battleLayer(scene);
            if (setup == nullptr) return;
            WorldController* world = WorldController::getInstance();
            // The range is tested a second time because the member's city may now stand somewhere
            // else than at the first test.
            if (world == nullptr || !world->checkMarchDistance(memberTile(*current))) return;
            setup->lazyUpdateAllianceMember(*current);
            scene->showBattleLayer();
        }),
        false);
}

void WorldController::defendAllianceWar(int32_t warId) {
    const std::shared_ptr<AllianceWarData> war = warOf(warId);
    if (!war) return;
    // Room is counted on the defenders' side of the war, and the march goes to the war's end tile.
    if (!hasRoom(war->getDefenderTroopsTotal(), war->getDefenderTroopsMax())) return;
    if (!checkMarchDistance(tileOf(war->getEndX(), war->getEndY(), war->getEndServerId()))) return;
    checkSelfMagicShield(
        onLaterFrame([warId] {
            const std::shared_ptr<AllianceWarData> current = warOf(warId);
            if (!current) return;
            // Tile and ids come from the war as it is now, not from the record checked above.
            openReinforcement(tileOf(current->getEndX(), current->getEndY(), current->getEndServerId()),
                              current->getDefenderAllianceId(), current->getDefenderUserId());
        }),
        false);
}

void WorldController::attackMonster(int64_t tileId) { attackMonsterWith(tileId, false); }

void WorldController::fullAttackMonster(int64_t tileId) { attackMonsterWith(tileId, true); }

// Three conditions in turn: an idle march queue, membership of an alliance and the range. The
// request then goes straight to the world manager, with no march setup and no shield check. `full`
// selects which of the two requests is sent.
void WorldController::attackMonsterWith(int64_t tileId, bool full) {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr || !user->getIdleMarchQueue()) {
        alertLater("W300000", "W101001");
        return;
    }
    if (!AllianceDataManager::isMember()) {
        later([] { CommonPopupLayer::showJoinAllianceBenefit(); });
        return;
    }
    // The tile is derived from the id alone, so the tile's record need not be loaded.
    if (!checkMarchDistance(TileData::getTileById(tileId))) return;
    WorldManager* world = WorldManager::getInstance();
    if (world == nullptr) return;
    if (full) {
        world->doFullAttackMonster(tileId);
    } else {
        world->doAttackMonster(tileId);
    }
}

// Chooses the destination by the kind of war, then follows the usual order of range, shield and
// opening. A rally has two further conditions: the player has no march for this war yet, and the
// validator agrees.
void WorldController::joinTeamRally(int32_t warId) {
    const std::shared_ptr<AllianceWarData> war = warOf(warId);
    if (!war) return;
    WorldPoint target;
    if (war->isTeamRally()) {
        GameUser* user = GameUser::getInstance();
        if (user != nullptr && user->getMarchQueueByWarId(war->getId())) {
            // Shown at once, unlike the alerts above that wait for a following frame.
            alert("W300092", "W300093");
            return;
        }
        JoinTeamAttackValidator validator;
        validator.setAllianceWarData(war);
        if (!validator.validate()) {
            engine::ValueMap notice{{"icon", "icon_tip0"}, {"text", validator.getText()}};
            // The map is a local variable, so the pointer handed over is valid just until this
            // block ends.
            engine::NotificationCenter::getInstance().postNotification(UI_ERROR_MESSAGE, &notice);
            return;
        }
        // Joining a rally leads to the war's start tile, while joining a defence leads to its end
        // tile.
        target = tileOf(war->getStartX(), war->getStartY(), war->getStartServerId());
    } else if (war->isTeamDefense()) {
        target = tileOf(war->getEndX(), war->getEndY(), war->getEndServerId());
    }
    // Any other kind keeps (0, 0, 0), which the range check refuses.
    if (!checkMarchDistance(target)) return;
    checkSelfMagicShield(
        onLaterFrame([warId] {
            const std::shared_ptr<AllianceWarData> current = warOf(warId);
            if (!current) return;
            MainScene* scene = nullptr;
            WorldBattleLayer* setup = battleLayer(scene);
            if (setup == nullptr) return;
            // Passes the war record itself, where the reinforcements above pass a tile with ids or
            // a member.
            setup->lazyUpdateAllianceWarData(current);
            scene->showBattleLayer();
        }),
        false);
}

// True when a busy march of the user that is helping or helped ends on this tile.
bool WorldController::hasReinforced(const WorldPoint& tile) {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return false;
    for (const auto& entry : user->getMarchQueues()) {
        const std::shared_ptr<MarchQueue>& march = entry.second;
        if (!march || !march->isBusy()) continue;
        // All three parts must match, since the same x and y occur in every kingdom.
        if (!sameFloor(tile.x, march->getEndX()) || !sameFloor(tile.y, march->getEndY()) ||
            !sameFloor(tile.z, march->getEndServerId()))
            continue;
        if (march->isHelping() || march->isHelped()) return true;
    }
    return false;
}

bool WorldController::hasReinforced(int64_t tileId) {
    WorldDataManager* store = WorldDataManager::getInstance();
    const std::shared_ptr<TileData> tile = store != nullptr ? store->getTileData(tileId) : nullptr;
    if (!tile) return false;
    // The kingdom city has a test of its own. When that finds no troop, the ordinary comparison by
    // end tile still decides.
    if (tile->isKingdomCity() && hasTroopInKingdomCity(tile->getVec3())) return true;
    return hasReinforced(tile->getVec3());
}

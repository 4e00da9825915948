/*
 * Sorts marches by state for the user interface, opens the kingdom title windows, applies notices
 * about a moved city, reloads world data after a reconnection and brings the view to a world tile.
 * The march predicates read a single MarchQueue and change nothing. The title path starts from a
 * tile's occupant and branches to the revoke window or to the title list. The two notice handlers
 * work on the village and world server id held by GameUser, and the order of their steps matters.
 * View changes are queued for a following frame, and each queued step looks the main scene up
 * again.
 */
#include "Controller/WorldController.h"

#include <functional>

#include "Constants/AppConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/WorldConstants.h"
#include "Controller/KingdomCityTitleInfo.h"
#include "Controller/WindowController.h"
#include "Controller/WorldControllerSteps.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/World/WorldManager.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/World/KingdomCity/WorldGrantKingdomTitleWindow.h"
#include "View/World/KingdomCity/WorldKingdomTitleLayer.h"
#include "View/World/KingdomCity/WorldRevokeKingdomTitleWindow.h"
#include "View/World/MapViewArea.h"
#include "View/World/WorldMapLayer.h"
#include "2d/Call.h"
#include "2d/Delay.h"
#include "2d/Sequence.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

namespace {
using world_steps::later;

// Type 14: the return after a failed march.
constexpr int kFailedReturn = 14;
// The pause before the mode switch, so that the screens close first.
constexpr float kSwitchDelay = 0.1f;
// The row length of the legacy tile ids.
constexpr int32_t kOldIdRow = 2000;

// Compares the raw type, whereas the other states are asked through predicates of the march.
bool isFailedReturn(const MarchQueue& march) { return march.getMarchType() == kFailedReturn; }

// The mask is made transparent before the window is shown, so the map behind it is not dimmed.
// Without a window controller nothing appears.
void showClear(AbstractWindowWidget* window) {
    window->setMaskOpacity(0);
    if (WindowController* windows = WindowController::getInstance()) windows->showWindow(window);
}


// Centres the world map, when it is built, on the tile.
void centreWorldMap(MainScene& scene, const WorldPoint& tile) {
    if (WorldMapLayer* map = scene.getWorldMapLayer()) map->goTo(tile, false);
}

}  // namespace

// True for a busy march on an outward task. It includes a member's march to a rally, which
// canRecall does not list.
bool WorldController::isDepaturing(const MarchQueue& march) {
    if (!march.isBusy()) return false;
    return march.isScouting() || march.isAttacking() || march.isGathering() || march.isResourceHelping() ||
           march.isHelping() || march.isTeamRallyByMember();
}

bool WorldController::canRecall(const MarchQueue& march) {
    // Team marches are refused before the kinds are tested, so one that also answers as attacking
    // still cannot be recalled.
    if (!march.isBusy() || march.isTeamAttack() || march.isTeamRally()) return false;
    return march.isScouting() || march.isAttacking() || march.isGathering() || march.isResourceHelping() ||
           march.isHelping();
}

// Covers the return leg of each kind, with the failed return added through its type number.
bool WorldController::isReturning(const MarchQueue& march) {
    if (!march.isBusy()) return false;
    return march.isScoutReturning() || march.isAttackReturning() || march.isGatherReturning() ||
           march.isResourceHelpReturning() || march.isHelpReturning() || march.isHeroReleaseReturning() ||
           isFailedReturn(march);
}

bool WorldController::canShowWindow(const MarchQueue& march) {
    // Scouts in both directions and failed returns are ruled out first, whatever the list below
    // would answer.
    if (!march.isBusy() || isFailedReturn(march) || march.isScouting() || march.isScoutReturning()) return false;
    return march.isAttacking() || march.isAttackReturning() || march.isGathering() || march.isGatherReturning() ||
           march.isResourceHelping() || march.isResourceHelpReturning() || march.isHeroReleaseReturning() ||
           march.isHelping() || march.isHelpReturning() || march.isTeamRallyByMember();
}

// Accepts whatever canShowWindow accepts and adds the kinds it rules out, scouts and failed
// returns, as long as they are busy.
bool WorldController::canUpdateWindow(const MarchQueue& march) {
    if (canShowWindow(march)) return true;
    return march.isBusy() && (march.isScouting() || march.isScoutReturning() || isFailedReturn(march));
}

// The tile decides between two paths: an occupant with a title above 0 goes to the revoke window,
// any other occupant to the list of titles. A tile that is not loaded ends the call quietly.
void WorldController::showGrantOrRevokeTitle(int64_t tileId) {
    WorldDataManager* store = WorldDataManager::getInstance();
    const std::shared_ptr<TileData> tile = store != nullptr ? store->getTileData(tileId) : nullptr;
    if (!tile) return;
    // The occupant, without the title's table texts.
    KingdomCityTitleInfo target;
    target.titleId = tile->getKingdomTitle();
    target.serverId = tile->getServerId();
    target.userId = tile->getOccupied();
    target.nickname = tile->getOccupiedName();
    target.allianceId = tile->getOccupiedAlliance();
    target.allianceName = tile->getOccupiedAllianceName();
    if (target.titleId > 0) {
        showRevokeTitleWindow(target);
        return;
    }
    MainScene* scene = mainScene();
    WorldKingdomTitleLayer* titles = scene != nullptr ? scene->getWorldKingdomTitleLayer() : nullptr;
    if (titles == nullptr) return;
    // The list receives the kingdom and the occupant before the layer is shown, so it opens with
    // this target's data.
    titles->updateTitles(target.serverId, target);
    scene->showWorldKingdomTitleLayer();
}

void WorldController::showGrantTitleWindow(const KingdomCityTitleInfo& entry, const KingdomCityTitleInfo& target) {
    WorldGrantKingdomTitleWindow* window = WorldGrantKingdomTitleWindow::create();
    if (window == nullptr) return;
    // The window gets its records first and is handed to the window controller afterwards; the
    // revoke window below follows the same order.
    window->showWindow(entry, target);
    showClear(window);
}

void WorldController::showRevokeTitleWindow(const KingdomCityTitleInfo& holder) {
    WorldRevokeKingdomTitleWindow* window = WorldRevokeKingdomTitleWindow::create();
    if (window == nullptr) return;
    window->showWindow(holder);
    showClear(window);
}

// Handles two independent parts of one notice: the new place of the city, and the reason for the
// move. Either may be absent without stopping the other.
void WorldController::onSelfMoveCityUpdated(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const engine::ValueMap& answer = *object.map();
    GameUser* user = GameUser::getInstance();
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    // Both coordinates must be present. With just one of them the city stays where it was, instead
    // of landing on a default of 0.
    if (user != nullptr && valuemap_contains_key(answer, "x") && valuemap_contains_key(answer, "y")) {
        const int x = try_get_int_value(answer, "x", 0);
        const int y = try_get_int_value(answer, "y", 0);
        // A notice without a server id falls back to the current one, which makes the move count
        // as staying in the kingdom.
        const int serverId = try_get_int_value(answer, "server_id", user->getWorldServerId());
        // Must be worked out before setWorldServerId below; afterwards the two ids would be equal
        // and the change lost.
        const bool changed = serverId != user->getWorldServerId();
        // Posted while the user still holds the old place and server id. Its counterpart below
        // follows once all three values are stored, so listeners there read the new ones.
        if (changed) center.postNotification(UI_WORLD_BEFORE_CROSS_SERVER_MOVE_CITY);
        if (const std::shared_ptr<Village> village = user->getVillage()) {
            village->setX(x);
            village->setY(y);
            user->setWorldServerId(serverId);
            if (changed) center.postNotification(UI_WORLD_AFTER_CROSS_SERVER_MOVE_CITY);
        }
    }
    // How the city came there: 1 and 2 tell the player why it was moved.
    const int teleport = try_get_int_value(answer, "be_teleport", 0);
    // An absent key reads as 0 and ends here too, so an ordinary move raises no alert.
    if (teleport != 1 && teleport != 2) return;
    if (WindowController* windows = WindowController::getInstance())
        windows->showAlertWindow("W500036", teleport == 1 ? "W500037" : "W40002", nullptr, "B100033");
}

// The payload of a reconnection is not read.
void WorldController::onAppDidAutoRetry(const engine::Notice& /*object*/) {
    // The reset has to come before the requests below, or it could wipe what they bring in.
    if (WorldDataManager* store = WorldDataManager::getInstance()) store->resetAllData();
    WorldManager* world = WorldManager::getInstance();
    GameUser* user = GameUser::getInstance();
    if (world == nullptr || user == nullptr) return;
    world->doGetServerList();
    world->doGetKingdomInfo(user->getWorldServerId());
    const std::shared_ptr<Village> village = user->getVillage();
    // Without a village this point is merely a placeholder: both uses of it below depend on the
    // village being there.
    const WorldPoint city{village != nullptr ? static_cast<float>(village->getX()) : 0.0f,
                          village != nullptr ? static_cast<float>(village->getY()) : 0.0f,
                          static_cast<float>(user->getWorldServerId())};
    if (village != nullptr) world->doGetMapData(city);
    // The reset emptied the bookmarks, and the login the table of areas asked
    // for: a map left away from the city would stay bare until the view moves
    // into another area.
    world->doGetUserMapFavorite();
    MainScene* scene = mainScene();
    // Outside the world mode no map is on screen, so the area around the city is enough.
    if (scene == nullptr || scene->getSceneMode() != MainScene::World) return;
    WorldMapLayer* map = scene->getWorldMapLayer();
    if (map == nullptr || map->getBackgroundLayer() == nullptr) return;
    const WorldPoint view = map->getScreenCenterCoordinate();
    // The city's area was already requested above, so the view asks again only when it lies in
    // another area. Without a village no area was requested and the view's is fetched in any case.
    if (village == nullptr || MapViewArea(view).getId() != MapViewArea(city).getId()) world->doGetMapData(view);
}

// Queues the view change first and the closing of the screens second. From another mode the switch
// waits a further short delay inside the scene's own action, so it comes after the closing.
void WorldController::goToWorldMapFromUI(const WorldPoint& tile) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // Each step finds the scene again: it may be gone by the frame it runs on.
    if (scene->getSceneMode() == MainScene::World) {
        // The tile is captured by value because the caller's reference may no longer be valid when
        // the step runs.
        later([tile] {
            if (MainScene* now = mainScene()) centreWorldMap(*now, tile);
        });
    } else {
        later([tile] {
            MainScene* now = mainScene();
            if (now == nullptr) return;
            now->runAction(engine::Sequence::create(engine::Delay::create(kSwitchDelay), engine::Call::create([tile] {
                MainScene* then = mainScene();
                if (then == nullptr) return;
                // The mode is switched before centring, because centring does nothing while the
                // world map layer is missing.
                then->switchToWorldMode();
                centreWorldMap(*then, tile);
            })));
        });
    }
    // Queued in both cases, so the screens close even if the player was already on the world map.
    later([] {
        if (MainScene* now = mainScene()) now->closeUILayers();
    });
}

int32_t WorldController::getOldTileId(int32_t x, int32_t y) { return TileData::generateOldId(x, y); }

// Undoes a row-by-row numbering: the remainder is the column and the quotient the row. Id 1024300
// gives x 300 and y 512, since 512 * 2000 + 300 = 1024300.
int32_t WorldController::getOldXById(int32_t id) { return id % kOldIdRow; }

int32_t WorldController::getOldYById(int32_t id) { return id / kOldIdRow; }

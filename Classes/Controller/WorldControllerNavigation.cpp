#include <functional>

#include "Controller/KingdomCityTitleInfo.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/World/KingdomCity/WorldGrantKingdomTitleWindow.h"
#include "View/World/KingdomCity/WorldKingdomTitleLayer.h"
#include "View/World/KingdomCity/WorldRevokeKingdomTitleWindow.h"
#include "View/World/WorldMapLayer.h"
#include "2d/Call.h"
#include "2d/Delay.h"
#include "2d/Sequence.h"
#include "core/Director.h"

namespace {

// Type 14: the return after a failed march.
constexpr int kFailedReturn = 14;
// The pause before the mode switch, so that the screens close first.
constexpr float kSwitchDelay = 0.1f;
// The row length of the legacy tile ids.
constexpr int32_t kOldIdRow = 2000;

MainScene* mainScene() {
    UIManager* ui = UIManager::getInstance();
    return ui != nullptr ? ui->getMainScene() : nullptr;
}

bool isFailedReturn(const MarchQueue& march) { return march.getMarchType() == kFailedReturn; }

void showClear(AbstractWindowWidget* window) {
    window->setMaskOpacity(0);
    if (WindowController* windows = WindowController::getInstance()) windows->showWindow(window);
}

void later(std::function<void()> step) {
    engine::Director::getInstance().getScheduler().runOnGlThread(std::move(step));
}

// Centres the world map, when it is built, on the tile.
void centreWorldMap(MainScene& scene, const WorldPoint& tile) {
    if (WorldMapLayer* map = scene.getWorldMapLayer()) map->goTo(tile, false);
}

}  // namespace

bool WorldController::isDepaturing(const MarchQueue& march) {
    if (!march.isBusy()) return false;
    return march.isScouting() || march.isAttacking() || march.isGathering() || march.isResourceHelping() ||
           march.isHelping() || march.isTeamRallyByMember();
}

bool WorldController::canRecall(const MarchQueue& march) {
    if (!march.isBusy() || march.isTeamAttack() || march.isTeamRally()) return false;
    return march.isScouting() || march.isAttacking() || march.isGathering() || march.isResourceHelping() ||
           march.isHelping();
}

bool WorldController::isReturning(const MarchQueue& march) {
    if (!march.isBusy()) return false;
    return march.isScoutReturning() || march.isAttackReturning() || march.isGatherReturning() ||
           march.isResourceHelpReturning() || march.isHelpReturning() || march.isHeroReleaseReturning() ||
           isFailedReturn(march);
}

bool WorldController::canShowWindow(const MarchQueue& march) {
    if (!march.isBusy() || isFailedReturn(march) || march.isScouting() || march.isScoutReturning()) return false;
    return march.isAttacking() || march.isAttackReturning() || march.isGathering() || march.isGatherReturning() ||
           march.isResourceHelping() || march.isResourceHelpReturning() || march.isHeroReleaseReturning() ||
           march.isHelping() || march.isHelpReturning() || march.isTeamRallyByMember();
}

bool WorldController::canUpdateWindow(const MarchQueue& march) {
    if (canShowWindow(march)) return true;
    return march.isBusy() && (march.isScouting() || march.isScoutReturning() || isFailedReturn(march));
}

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
    titles->updateTitles(target.serverId, target);
    scene->showWorldKingdomTitleLayer();
}

void WorldController::showGrantTitleWindow(const KingdomCityTitleInfo& entry, const KingdomCityTitleInfo& target) {
    WorldGrantKingdomTitleWindow* window = WorldGrantKingdomTitleWindow::create();
    if (window == nullptr) return;
    window->showWindow(entry, target);
    showClear(window);
}

void WorldController::showRevokeTitleWindow(const KingdomCityTitleInfo& holder) {
    WorldRevokeKingdomTitleWindow* window = WorldRevokeKingdomTitleWindow::create();
    if (window == nullptr) return;
    window->showWindow(holder);
    showClear(window);
}

void WorldController::goToWorldMapFromUI(const WorldPoint& tile) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // Each step finds the scene again: it may be gone by the frame it runs on.
    if (scene->getSceneMode() == MainScene::World) {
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
                then->switchToWorldMode();
                centreWorldMap(*then, tile);
            })));
        });
    }
    later([] {
        if (MainScene* now = mainScene()) now->closeUILayers();
    });
}

int32_t WorldController::getOldTileId(int32_t x, int32_t y) { return TileData::generateOldId(x, y); }

int32_t WorldController::getOldXById(int32_t id) { return id % kOldIdRow; }

int32_t WorldController::getOldYById(int32_t id) { return id / kOldIdRow; }

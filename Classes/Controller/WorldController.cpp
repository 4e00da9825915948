#include "Controller/WorldController.h"

#include <mutex>
#include <new>

#include "Config/Item/ItemConfig.h"
#include "Controller/WindowController.h"
#include "View/CommonPopupLayer.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Data/World/MarchQueue.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/World/WorldManager.h"
#include "View/Common/BoostLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/World/WorldMapLayer.h"
#include "2d/Call.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {
std::unique_ptr<WorldController> g_instance;
std::once_flag g_once;

MainScene* mainScene() {
    UIManager* ui = UIManager::getInstance();
    return ui != nullptr ? ui->getMainScene() : nullptr;
}

bool waitsInRally(const MarchQueue& march) { return march.isTeamRalliedByLeader() || march.isTeamRalliedByMember(); }

// The small icons of the resource kinds 1 to 6.
std::string resourceSmallIcon(int kind) {
    switch (kind) {
        case 2: return "iron_icon";
        case 3: return "food_icon";
        case 4: return "silver_icon";
        case 5: return "stone_icon";
        case 6: return "gold_icon";
        default: return "wood_icon";
    }
}
}  // namespace

WorldController* WorldController::getInstance() {
    std::call_once(g_once, [] { g_instance.reset(new (std::nothrow) WorldController()); });
    return g_instance.get();
}

void WorldController::setUseItemConfirm(UseItemConfirm confirm) { useItemConfirm_ = std::move(confirm); }

void WorldController::showBoost(std::shared_ptr<MarchQueue> march) {
    MainScene* scene = mainScene();
    if (scene == nullptr || !march) return;
    BoostLayer* chooser = scene->getBoostLayer();
    if (chooser == nullptr) return;
    chooser->updateBoostLayer(std::move(march), BoostLayer::MARCH, "201802", false);
    scene->showBoostLayer();
}

void WorldController::showTroopFallback(const MarchQueue& march) {
    const int queueId = march.getId();
    std::function<void()> action = [queueId] { recallWithItem(queueId); };
    if (useItemConfirm_) {
        useItemConfirm_(kRecallItemId, std::move(action));
        return;
    }
    WindowController* windows = WindowController::getInstance();
    if (windows == nullptr) return;
    windows->showConfirmWindow("B100020", "B100113", engine::Call::create(std::move(action)), nullptr, "B100033",
                               "B100034", nullptr);
}

void WorldController::recallWithItem(int queueId) {
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(kRecallItemId);
    if (!config) return;
    WorldManager* world = WorldManager::getInstance();
    if (world == nullptr) return;
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Item> held = user != nullptr ? user->getItem(kRecallItemId) : nullptr;
    if (held && held->getCount() >= 1) {
        world->doMarchRecall(queueId);
        return;
    }
    const int price = static_cast<int>(config->getPrice());
    if (!hasEnoughCoins(price)) return;
    UIManager* ui = UIManager::getInstance();
    if (ui == nullptr) return;
    ui->showConfirm(getBuyItemConfirmString(kRecallItemId), price, [queueId] {
        if (WorldManager* manager = WorldManager::getInstance()) manager->doMarchRecall(queueId);
    }, nullptr);
}

void WorldController::goToMap(const MarchQueue& march) {
    if (waitsInRally(march)) return;
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    scene->closeUILayers();
    scene->switchToWorldMode();
    WorldMapLayer* map = scene->getWorldMapLayer();
    if (map == nullptr) return;
    WorldPoint target;
    target.x = static_cast<float>(march.getEndX());
    target.y = static_cast<float>(march.getEndY());
    target.z = static_cast<float>(march.getEndServerId());
    map->goTo(target, false);
}

void WorldController::goToAllianceWar(const MarchQueue& march) {
    if (!waitsInRally(march)) return;
    engine::ValueMap detail{{"war_id", march.getWarId()}};
    engine::NotificationCenter::getInstance().postNotification(kAllianceWarDetailShow, &detail);
}

void WorldController::cancelTeamRally(const MarchQueue& march) {
    if (!march.isBusy() || !march.isTeamRally() || !march.isLeader()) return;
    if (AllianceManager* alliance = AllianceManager::getInstance()) alliance->doDismissAllianceTroops(march.getWarId());
}

void WorldController::hideWindows() {
    MainScene* scene = UIManager::getInstance()->getMainScene();
    if (scene == nullptr) return;
    // Through the host's own close, so a window opened later in the same
    // frame stays; no host is made only to be closed.
    if (auto* popups = dynamic_cast<CommonPopupLayer*>(scene->getChildByTag(CommonPopupLayer::kTag)))
        popups->closeWindows();
}

int WorldController::getResourceType(const MarchQueue& march) {
    switch (march.getTargetMapType()) {
        case 4: return 1;
        case 5: return 2;
        case 6: return 3;
        case 7: return 4;
        case 9: return 5;
        case 8: return 6;
        default: return 1;
    }
}

std::string WorldController::getSmallIcon(const MarchQueue& march) {
    if (!march.isGathering() && !march.isCollecting()) return std::string();
    if (march.getTargetMapType() == 8) return "gold_icon";
    return resourceSmallIcon(getResourceType(march));
}

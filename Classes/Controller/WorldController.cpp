#include "Controller/WorldController.h"

#include <mutex>
#include <new>

#include "Config/Item/ItemConfig.h"
#include "Constants/AppConstants.h"
#include "Constants/WorldConstants.h"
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
WorldController* g_instance = nullptr;
std::once_flag g_once;

MainScene* mainScene() {
    UIManager* ui = UIManager::getInstance();
    return ui != nullptr ? ui->getMainScene() : nullptr;
}

bool waitsInRally(const MarchQueue& march) { return march.isTeamRalliedByLeader() || march.isTeamRalliedByMember(); }

// Tile kinds and march target map types to resource kinds; 1 outside.
int resourceTypeOfKind(int kind) {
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

// The payload's keys, for the log of a handler whose flow is not there yet.
std::string describePayload(void* object) {
    if (object == nullptr) return "none";
    std::string keys;
    for (const auto& entry : *static_cast<const engine::ValueMap*>(object)) {
        if (!keys.empty()) keys += ",";
        keys += entry.first;
    }
    return "{" + keys + "}";
}

void logWaitingHandler(const char* handler, void* object) {
    engine::Log::info("WorldController %s: %s, its flow is not built", handler, describePayload(object).c_str());
}
}  // namespace

const char* const WorldController::kObservedEvents[8] = {
    UI_WORLD_REINFORCE_EVENT, APP_DID_ENTER_MAIN_SCENE, UI_WORLD_NEVER_SHOW_GATHER_GOLD_TIP, kWorldMoveCityOk,
    APP_DID_AUTO_RECONNECT,   APP_DID_AUTO_RETRY,       kNewbieMoveCityEvent,                kEpicMoveCityEvent,
};

WorldController* WorldController::getInstance() {
    std::call_once(g_once, [] {
        g_instance = new (std::nothrow) WorldController();
        if (g_instance != nullptr) g_instance->init();
    });
    return g_instance;
}

WorldController::WorldController() = default;

WorldController::~WorldController() {
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    for (const char* name : kObservedEvents) center.removeObserver(this, name);
}

void WorldController::init() {
    using Handler = void (WorldController::*)(void*);
    static constexpr Handler kHandlers[8] = {
        &WorldController::onUIWorldReinforceEvent, &WorldController::onAppDidEnterMainScene,
        &WorldController::onNeverShowGatherGoldTip, &WorldController::onSelfMoveCityUpdated,
        &WorldController::onAppDidAutoRetry,       &WorldController::onAppDidAutoRetry,
        &WorldController::onNewbieMoveCity,        &WorldController::onEpicMoveCity,
    };
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    for (size_t i = 0; i < 8; ++i) {
        const Handler handler = kHandlers[i];
        center.addObserver(this, [this, handler](void* object) { (this->*handler)(object); }, kObservedEvents[i]);
    }
}

void WorldController::onAppDidEnterMainScene(void* /*object*/) {
    if (WorldManager* world = WorldManager::getInstance()) world->doGetUserMapFavorite();
}

void WorldController::onNeverShowGatherGoldTip(void* /*object*/) {
    if (LocalDataManager* local = LocalDataManager::getInstance()) local->setUserShouldShowGatherGoldTips(false);
}

void WorldController::onSelfMoveCityUpdated(void* object) {
    if (object == nullptr) return;
    const engine::ValueMap& answer = *static_cast<const engine::ValueMap*>(object);
    GameUser* user = GameUser::getInstance();
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    if (user != nullptr && valuemap_contains_key(answer, "x") && valuemap_contains_key(answer, "y")) {
        const int x = try_get_int_value(answer, "x", 0);
        const int y = try_get_int_value(answer, "y", 0);
        const int serverId = try_get_int_value(answer, "server_id", user->getWorldServerId());
        const bool changed = serverId != user->getWorldServerId();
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
    if (teleport != 1 && teleport != 2) return;
    if (WindowController* windows = WindowController::getInstance())
        windows->showAlertWindow("W500036", teleport == 1 ? "W500037" : "W40002", nullptr, "B100033");
}

// The payload of a reconnection is not read.
void WorldController::onAppDidAutoRetry(void* /*object*/) {
    if (WorldDataManager* store = WorldDataManager::getInstance()) store->resetAllData();
    WorldManager* world = WorldManager::getInstance();
    GameUser* user = GameUser::getInstance();
    if (world == nullptr || user == nullptr) return;
    world->doGetServerList();
    world->doGetKingdomInfo(user->getWorldServerId());
    if (const std::shared_ptr<Village> village = user->getVillage()) {
        world->doGetMapData(WorldPoint{static_cast<float>(village->getX()), static_cast<float>(village->getY()),
                                       static_cast<float>(user->getWorldServerId())});
    }
}

void WorldController::onNewbieMoveCity(void* object) { logWaitingHandler("onNewbieMoveCity", object); }

void WorldController::onEpicMoveCity(void* object) { logWaitingHandler("onEpicMoveCity", object); }

void WorldController::setTileAnimationStatus(int64_t tileId, int32_t status) {
    tileAnimationStatuses_[tileId] = status;
}

int32_t WorldController::getTileAnimationStatus(int64_t tileId) const {
    const auto found = tileAnimationStatuses_.find(tileId);
    return found != tileAnimationStatuses_.end() ? found->second : 0;
}

int WorldController::getResourceType(const TileData& tile) {
    if (!tile.isResource() && !tile.isMonsterResource()) return 1;
    return resourceTypeOfKind(tile.getType());
}

std::string WorldController::getSmallIcon(const TileData& tile) {
    if (!tile.isResource() && !tile.isMonsterResource()) return std::string();
    if (tile.getType() == kDiamondTile) return ResourceController::getDiamondSmallIcon();
    return ResourceController::getResourceSmallIcon(getResourceType(tile));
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

int WorldController::getResourceType(const MarchQueue& march) { return resourceTypeOfKind(march.getTargetMapType()); }

std::string WorldController::getSmallIcon(const MarchQueue& march) {
    if (!march.isGathering() && !march.isCollecting()) return std::string();
    if (march.getTargetMapType() == kDiamondTile) return ResourceController::getDiamondSmallIcon();
    return ResourceController::getResourceSmallIcon(getResourceType(march));
}

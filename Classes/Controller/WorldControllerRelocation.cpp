// City relocation with the relocation items, owned or bought, and the start
// of a rally against a city or the kingdom city.
#include <cmath>
#include <limits>
#include <memory>

#include "2d/Call.h"
#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/WorldConstants.h"
#include "Controller/HeroController.h"
#include "Controller/ItemController.h"
#include "Controller/LogController.h"
#include "Controller/WindowController.h"
#include "Controller/WorldControllerSteps.h"
#include "Controller/WorldController.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/Building.h"
#include "Data/Effect/CityBuffData.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/Event/EventDataManager.h"
#include "Data/Event/EventInfoData.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/User/UserManager.h"
#include "Logic/World/WorldManager.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/World/Battle/WorldBattleLayer.h"
#include "View/World/WorldMapLayer.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"

namespace {
using world_steps::alert;
using world_steps::later;

// Where the recharge screen was opened from: the city move.
constexpr int kRechargeFromMoveCity = 3;


// The two steps become engine calls. An empty onCancel is passed as a null call, because a call
// wrapped around an empty std::function would throw std::bad_function_call once it ran.
void confirm(const char* title, const char* text, std::function<void()> onConfirm, std::function<void()> onCancel) {
    WindowController* windows = WindowController::getInstance();
    if (windows == nullptr) return;
    windows->showConfirmWindow(title, text, engine::Call::create(std::move(onConfirm)),
                               onCancel ? engine::Call::create(std::move(onCancel)) : nullptr, "B100033", "B100034",
                               nullptr);
}


void postMoveCityCancel() { engine::NotificationCenter::getInstance().postNotification(UI_WORLD_MOVE_CITY_CANCEL); }

// The relocation flow asks this again at each stage instead of relying on an earlier answer, since
// windows and notices lie between the stages. Without the rules controller no tile is accepted.
bool tileAccepted(const WorldPoint& tile) {
    const WorldCrossServerController* rules = WorldCrossServerController::getInstance();
    return rules != nullptr && rules->canMoveCity(tile);
}

bool owns(int itemId) {
    const ItemController* items = ItemController::getInstance();
    return items != nullptr && items->hasItem(itemId);
}

// A whole coordinate toward zero; false for one no tile has.
bool truncated(float value, int& out) {
    // Converting a float that int cannot hold is undefined behaviour, so the range is checked
    // before the cast. The upper bound is 2^31 with >= because the largest int has no exact float;
    // the biggest float that passes is 2147483520. NaN and infinities fail first. For example
    // 512.7 gives 512 and -0.5 gives 0. On false, out keeps its old value.
    if (!std::isfinite(value) || value <= -2147483648.0f || value >= 2147483648.0f) return false;
    out = static_cast<int>(value);
    return true;
}

// The gem price cut toward zero; a price no int holds counts as the largest.
int truncatedPrice(double price) {
    // A NaN, zero or negative price counts as free. Otherwise the fraction is dropped, so 99.9
    // becomes 99.
    if (std::isnan(price) || price <= 0) return 0;
    if (price >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(price);
}

// The tips' "tower" map reports enemy marches on their way to the city.
bool hostileMarchesComing() {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return false;
    const engine::ValueMap& tips = user->getTips();
    const auto tower = tips.find("tower");
    if (tower == tips.end() || tower->second.getType() != engine::Value::Type::MAP) return false;
    const engine::ValueMap& towerTips = tower->second.asValueMap();
    const auto hostile = towerTips.find("hostile");
    if (hostile == towerTips.end()) return false;
    // Empty and container values hold no single number, so they count as no march. Whatever
    // remains is read as an integer, and only a count above zero is hostile.
    switch (hostile->second.getType()) {
        case engine::Value::Type::NONE:
        case engine::Value::Type::VECTOR:
        case engine::Value::Type::MAP:
        case engine::Value::Type::INT_KEY_MAP:
            return false;
        default:
            return hostile->second.asInt() > 0;
    }
}

// The "shield_new" rule protects an unallied city up to the record's level.
bool protectedAsNewCity(const TileData& tile) {
    ConfigManager* tables = ConfigManager::getInstance();
    const std::shared_ptr<DataConfig> rule = tables != nullptr ? tables->getDataConfig("shield_new") : nullptr;
    // Without the rule nothing is protected, and a city whose occupant has an alliance is outside
    // the rule whatever its level.
    if (!rule || !tile.getOccupiedAlliance().empty()) return false;
    // The limit itself is still protected: with a rule value of 5, a level 5 city is covered and a
    // level 6 city is not.
    return static_cast<double>(tile.getLevel()) <= rule->getValue(2);
}

bool leadsARally() {
    const GameUser* user = GameUser::getInstance();
    if (user == nullptr) return false;
    for (const auto& entry : user->getMarchQueues()) {
        // Both conditions must hold for the same march; a leader flag on a march that is not busy
        // does not count. Null entries are skipped.
        if (entry.second && entry.second->isBusy() && entry.second->isLeader()) return true;
    }
    return false;
}

// The march setup in rally mode for the tile, read again from the store.
void openRallySetup(int64_t tileId) {
    MainScene* scene = mainScene();
    WorldBattleLayer* setup = scene != nullptr ? scene->getBattleLayer() : nullptr;
    if (setup == nullptr) return;
    WorldDataManager* store = WorldDataManager::getInstance();
    // The store may have lost the record by the time this runs. The setup then gets a null record,
    // and the position worked out from the id still tells it which tile is meant.
    setup->lazyUpdateTileData(store != nullptr ? store->getTileData(tileId) : nullptr, 1,
                              TileData::getTileById(tileId));
    scene->showBattleLayer();
}

}  // namespace

// Checks the lord first, then the marches, and stops at the first obstacle, so at most one alert
// appears. With showAlerts false it is a silent query. Without a user record nothing holds the
// city back and the answer is true.
bool WorldController::canMoveCity(bool showAlerts) {
    const GameUser* user = GameUser::getInstance();
    // Only a lord who is away holds the city back; without a record none is.
    const bool hasLord = user != nullptr && user->getGeneral() != nullptr;
    // A captured or dead lord is not in town either, but does not block the move; only a lord who
    // is free and elsewhere does.
    if (hasLord && !HeroController::isGeneralInTown() && !HeroController::isGeneralCaputured() &&
        !HeroController::isGeneralDeath()) {
        if (showAlerts) alert("W500010", "W500011");
        return false;
    }
    if (user == nullptr) return true;
    for (const auto& entry : user->getMarchQueues()) {
        const std::shared_ptr<MarchQueue>& march = entry.second;
        // Only marches under way, out or back, block the move. A busy march in another state,
        // neither departing nor returning, is passed over.
        if (!march || !march->isBusy() || !(isDepaturing(*march) || isReturning(*march))) continue;
        if (showAlerts) alert("W500012", "W500013");
        return false;
    }
    return true;
}

// Chooses the item for the move and hands over to the two-argument overload. Within the player's
// own server the other-kingdom item is preferred when owned, with the ordinary item as fallback.
// For another server the cases below are tried in order, and if none fits no window opens.
void WorldController::showMoveCity(const WorldPoint& tile) {
    if (!tileAccepted(tile)) return;
    if (!TileData::TileInOtherServer(tile)) {
        showMoveCity(tile, owns(kMoveCityOtherKingdomItem) ? kMoveCityOtherKingdomItem : kMoveCityItem);
        return;
    }
    int serverId = 0;
    if (!truncated(tile.z, serverId)) return;
    EffectDataManager* effects = EffectDataManager::getInstance();
    // This case returns whether or not a window was shown, so while the status is active neither
    // the killing event nor an owned other-kingdom item can open a way to a third server.
    if (effects != nullptr && effects->hasStatus(kInvaderStatus)) {
        // Under the kingdom event the city only goes back to its home kingdom.
        const std::shared_ptr<CityBuffData> buff = effects->getCityBuffDataByType(kInvaderStatus);
        if (buff && serverId == buff->getOriginalWorldServerId()) showMoveCity(tile, kMoveCityItem);
        return;
    }
    const EventDataManager* events = EventDataManager::getInstance();
    const std::shared_ptr<EventInfoData> killing =
        events != nullptr ? events->getEventInfoDataByType(kCrossKingdomEvent) : nullptr;
    if (killing && killing->isKillingEventTargetKingdom(serverId)) {
        showMoveCity(tile, kMoveCityEventItem);
        return;
    }
    // Unlike the two cases above, this one requires the item to be owned already.
    if (owns(kMoveCityOtherKingdomItem)) showMoveCity(tile, kMoveCityOtherKingdomItem);
}

void WorldController::showMoveCity(const WorldPoint& tile, int itemId) {
    if (!tileAccepted(tile) || windowLayer_ == nullptr) return;
    windowLayer_->showMoveCityWindow(tile, itemId);
}

void WorldController::showMoveCityAndCheckShield(const WorldPoint& tile) {
    // The tile is tested before the shield question, so the player is not asked about the shield
    // for a tile that would be refused anyway.
    if (!tileAccepted(tile) || windowLayer_ == nullptr) return;
    int x = 0;
    int y = 0;
    // The short-circuit order matters: isInWarZone is reached only once both x and y have been
    // filled. The shield check applies to war zone tiles; others go straight to the window.
    if (truncated(tile.x, x) && truncated(tile.y, y) && isInWarZone(x, y)) {
        checkSelfMagicShield([this, tile] { later([this, tile] { showMoveCity(tile); }); }, true);
        return;
    }
    showMoveCity(tile);
}

// True means the item belongs to this flow and its notice was posted, not that a window opened.
// Any other item returns false and leaves moveTarget_ untouched.
bool WorldController::offerRelocation(int itemId) {
    if (itemId != kMoveCityOtherKingdomItem && itemId != kMoveCityEventItem) return false;
    WorldPoint target;
    MainScene* scene = mainScene();
    // Only a map that exists has been looked at; asking must not build one.
    auto* map = scene != nullptr ? dynamic_cast<WorldMapLayer*>(scene->getChildByTag(WorldMapLayer::kTag)) : nullptr;
    const GameUser* user = GameUser::getInstance();
    if (map != nullptr && map->getBackgroundLayer() != nullptr) {
        // The target is the centre of the map view when there is one, otherwise the player's own
        // city with its server id. With neither, it stays a default WorldPoint, which the handlers
        // still put through tileAccepted.
        target = map->getScreenCenterCoordinate();
    } else if (user != nullptr && user->getVillage() != nullptr) {
        target = WorldPoint{static_cast<float>(user->getVillage()->getX()), static_cast<float>(user->getVillage()->getY()),
                            static_cast<float>(user->getWorldServerId())};
    }
    // Must be stored before the notice goes out: the handlers ignore the notice's object and read
    // the target from this member.
    moveTarget_ = target;
    engine::NotificationCenter::getInstance().postNotification(
        itemId == kMoveCityOtherKingdomItem ? kNewbieMoveCityEvent : kEpicMoveCityEvent);
    return true;
}

void WorldController::onNewbieMoveCity(const engine::Notice& /*object*/) {
    if (tileAccepted(moveTarget_)) showMoveCity(moveTarget_, kMoveCityOtherKingdomItem);
}

void WorldController::onEpicMoveCity(const engine::Notice& /*object*/) {
    if (tileAccepted(moveTarget_)) showMoveCity(moveTarget_, kMoveCityEventItem);
}

// Runs the gates in order, then builds the move as a step that holds its own copies of item and
// tile, so it can outlive this call while a window waits for an answer. The step goes on through
// moveCityUnlessHostile to moveCity.
void WorldController::confirmMoveCity(int itemId, const WorldPoint& tile) {
    if (!tileAccepted(tile) || !canMoveCity(true)) return;
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(itemId);
    if (!config) return;
    // An owned item skips the coin check, because only a purchase costs anything.
    if (!owns(itemId) && !hasEnoughCoins(truncatedPrice(config->getPrice()))) return;
    std::function<void()> move = [this, itemId, tile] { moveCityUnlessHostile(itemId, tile); };
    // A move to another server with one of these two items asks first, each with its own text.
    // Every other combination falls through and runs the step at once.
    if (TileData::TileInOtherServer(tile)) {
        if (itemId == kMoveCityOtherKingdomItem) return confirm("A10000", "A40000", std::move(move), nullptr);
        if (itemId == kMoveCityEventItem) return confirm("A10000", "A40003", std::move(move), nullptr);
    }
    move();
}

// The marches are looked up when this step runs, after any confirmation for another server, so the
// warning reflects the tips at that moment. A player may therefore answer two questions in a row.
void WorldController::moveCityUnlessHostile(int itemId, const WorldPoint& tile) {
    if (hostileMarchesComing()) {
        confirm(
            "A500012", "A500013", [this, itemId, tile] { moveCity(itemId, tile); }, nullptr);
        return;
    }
    moveCity(itemId, tile);
}

void WorldController::confirmMoveCity(int itemId) {
    if (!canMoveCity(true)) return postMoveCityCancel();
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(itemId);
    // The bag's overlay waits for this flow: every way out ends it.
    if (!config) return postMoveCityCancel();
    if (!owns(itemId) && !hasEnoughCoins(truncatedPrice(config->getPrice()))) return postMoveCityCancel();
    // Only the bag item is used from here, since this overload has no tile to offer. Any other
    // item ends the flow even when it passed the checks above.
    if (itemId != kMoveCityBagItem) return postMoveCityCancel();
    confirm(
        "A500010", "A500011",
        [] {
            if (UserManager* users = UserManager::getInstance()) users->doUseItem(kMoveCityBagItem, 1, true);
        },
        postMoveCityCancel);
}

// The last step reads item, village and ownership afresh, because the player may have spent time
// in the confirm windows. Coordinates that do not fit an int stop it before any request is made.
void WorldController::moveCity(int itemId, const WorldPoint& tile) {
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(itemId);
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> village = user != nullptr ? user->getVillage() : nullptr;
    if (!ItemDesc::getItemDesc(itemId) || !config || !village) return;
    int x = 0;
    int y = 0;
    int serverId = 0;
    if (!truncated(tile.x, x) || !truncated(tile.y, y) || !truncated(tile.z, serverId)) return;
    WorldManager* world = WorldManager::getInstance();
    if (world == nullptr) return;
    // The last argument tells the two ways apart: false uses an item the player owns, true buys it
    // with the move.
    if (owns(itemId)) {
        world->doMoveCity(x, y, serverId, itemId, false);
        return;
    }
    // Too few gems lead to the recharge screen and end the flow there; no move is requested, and
    // nothing here resumes it later.
    if (village->getDiamond() < config->getPrice()) {
        if (LogController* log = LogController::getInstance())
            log->logRecharge(static_cast<LogController::RechargeSource>(kRechargeFromMoveCity));
        if (UIManager* ui = UIManager::getInstance()) ui->showRechargeLayer();
        return;
    }
    world->doMoveCity(x, y, serverId, itemId, true);
}

// The gates run from the player's own standing (alliance, war hall, idle march) to the target and
// finally the distance, and the first failure decides which alert is shown. A tile that is missing
// from the store or is no city ends it without an alert.
void WorldController::startTeamRally(int64_t tileId) {
    WorldDataManager* store = WorldDataManager::getInstance();
    const std::shared_ptr<TileData> tile = store != nullptr ? store->getTileData(tileId) : nullptr;
    if (!tile || !(tile->isCity() || tile->isKingdomCity())) return;
    if (!AllianceDataManager::isMember()) return alert("W300032", "W300033");
    if (!Building::hasBuilding(kWarHall)) return alert("W300032", "W103009");
    const GameUser* user = GameUser::getInstance();
    if (user == nullptr || !user->getIdleMarchQueue()) return alert("W300032", "W101001");
    if (tile->getIsGuard() != 0) return alert("W300032", "W101003");
    if (leadsARally()) return alert("W300032", "W103005");
    // The new-city rule is applied to ordinary cities only; a kingdom city skips it.
    if (tile->isCity() && protectedAsNewCity(*tile)) return alert("W300032", "W300033");
    if (!checkMarchDistance(TileData::getTileById(tileId))) return;
    // Only the id is captured, not the tile record checked above, so the setup works with what the
    // store holds when it opens.
    checkSelfMagicShield([tileId] { later([tileId] { openRallySetup(tileId); }); }, false);
}

/*
 * Prepares one march and sends it. An entry point stores the mode and target, then puts up a
 * spinner and loads the troop sheet; when that load calls back, BattleManager is asked for the
 * soldiers. The soldier notice fills the troop list according to the mode, and updateSoldiers
 * works out the summary panel from the list's rows. A tap on the deploy button goes through
 * doDeployClick to the handler for the mode, which sends through WorldManager under a second
 * spinner. The queue id kept from that send picks out the notice that closes the screen. An entry
 * point has to run before the soldier notice, which carries no target itself.
 */
#include "View/World/Battle/WorldBattleLayer.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "2d/ColorLayer.h"
#include "Config/Arm/ArmConfig.h"
#include "Config/ConfigManager.h"
#include "Constants/ResourceType.h"
#include "Constants/WorldConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/AllianceController.h"
#include "Controller/HeroController.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/Battle/BarrackData.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Data/Village.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/BattleManager.h"
#include "Logic/Notices.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/MainScene.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/Notices.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "View/World/Battle/WorldBattleItemsLayer.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/TextField.h"
#include "ui/Widget.h"

namespace {

using N = WorldBattleLayer::Names;

constexpr const char* kArmSheetImage = "plist/arm-0.pvr.ccz";
constexpr const char* kArmSheetFrames = "plist/arm-0.plist";
// Start value for the minimum search in updateSoldiers: 2^31, so a lower troop speed replaces it.
// It stays in place when no row with a count above 0 has a config.
constexpr double kNoTroopSpeed = 2147483648.0;

const engine::ValueMap* asMap(const engine::Notice& object) { return object.map(); }

// The row's data index is the arm id. Null comes back without a user, without a barrack record for
// that id, or without the tables. Callers then leave the row out of load and speed, while
// updateSoldiers still adds its count to the total.
ArmConfig* armConfigOfRow(const engine::Widget* row) {
    GameUser* user = GameUser::getInstance();
    const int id = static_cast<int>(row->getDataIndex());
    if (user == nullptr || !user->getBarrackData(id)) return nullptr;
    ConfigManager* tables = ConfigManager::getInstance();
    return tables != nullptr ? tables->getArmConfig(id) : nullptr;
}

int countOfRow(engine::Widget* row) { return WorldBattleItemsLayer::countOf(row); }

}  // namespace

WorldBattleLayer* WorldBattleLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldBattleLayer());
}

// The observers registered in init capture this, so they must go before the layer does; a later
// notice would otherwise call into a destroyed object.
WorldBattleLayer::~WorldBattleLayer() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool WorldBattleLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& o) { onTeamRallyTimeSelected(o); }, notice::kUiTeamRallyTimeSelected);
    // Listens for the layer's own name, not UI_SOLDIER_DATA_UPDATED. requestSoldierData gives the
    // spinner both names, so the fill runs on the spinner's re-post rather than on the raw answer.
    // The march notices below are paired the same way in startMarchRequesting.
    center.addObserver(
        this, [this](const engine::Notice& o) { onSoldierDataUpdated(o); }, kSoldierDataUpdated);
    center.addObserver(
        this, [this](const engine::Notice& o) { onMarchQueuesUpdated(o); }, kMarchQueueUpdated);
    center.addObserver(
        this, [this](const engine::Notice& o) { onWorldWillTakeHero(o); }, UI_WORLD_WILL_TAKE_HERO);
    center.addObserver(
        this, [this](const engine::Notice& o) { onWorldWillNotTakeHero(o); }, UI_WORLD_WILL_NOT_TAKE_HERO);
    center.addObserver(
        this, [this](const engine::Notice& o) { onMarchError(o); }, kMarchError);
    UIMenuTopLayer::addUIMenu("100059", true, true);

    const auto view = engine::Director::getInstance().getVisibleSize();
    const engine::Size screen(view.width, view.height);
    addWidget(this, backdrop, N::kBackdrop, engine::Vec2(0, 0));
    if (backdrop != nullptr) {
        backdrop->setContentSize(screen);
        backdrop->setLocalZOrder(1);
        backdrop->setVisible(true);
        backdrop->setEnabled(false);
        backdrop->setTouchEnabled(false);
    }
    addPoolWidget(this, &pool, headerPanel, N::kHeader, engine::Vec2(0, screen.height - 254));
    // The summary is placed from the header's real position, with the same formula as fallback
    // when the header is missing. On a screen 960 high the header is at 960 - 254 = 706 and the
    // summary at 706 - 170 = 536.
    const float headerY = headerPanel != nullptr ? headerPanel->getPositionY() : screen.height - 254;
    addPoolWidget(this, &pool, summaryPanel, N::kSummary, engine::Vec2(0, headerY - 170));
    autoFillButton = ui_get_child_button(summaryPanel, N::kAutoFill);
    if (autoFillButton != nullptr) game::ui::setButtonText(autoFillButton, "B100093");
    deployButton = ui_get_child_button(summaryPanel, N::kDeploy);
    game::ui::setText(summaryPanel, N::kCaption, "B100094");
    if (summaryPanel != nullptr) guideWidgets["command"] = summaryPanel;

    if (mask == nullptr) {
        mask = screen_parts::addMask(this, engine::Size(screen.width, screen.height));
    }
    // Stays hidden until requestSoldierData or startMarchRequesting shows it together with a
    // spinner.
    if (mask != nullptr) mask->setVisible(false);
    scheduleUpdate();
    return true;
}

// ---- Entry points

void WorldBattleLayer::lazyUpdateTileData(const std::shared_ptr<TileData>& tileData, const WorldPoint& tile) {
    mode = WORLD;
    // Only the id is kept, not the record. The fill and onWorldClick look the tile up again in
    // WorldDataManager by this id, so they work with whatever the store holds at that moment.
    tileId = tileData ? tileData->getId() : TileData::generateId(tile);
    target = Target{tile.x, tile.y, tile.z};
    requestSoldierData();
}

void WorldBattleLayer::lazyUpdateTileData(const std::shared_ptr<TileData>& tileData, int rallyTime,
                                          const WorldPoint& tile) {
    mode = WORLD_RALLY;
    tileId = tileData ? tileData->getId() : TileData::generateId(tile);
    target = Target{tile.x, tile.y, tile.z};
    // A value of 1 or more also makes updateSoldiers show "0" as the march time instead of
    // computing one.
    rallyTimeIndex = rallyTime;
    requestSoldierData();
}

void WorldBattleLayer::lazyUpdateAllianceWarData(const std::shared_ptr<AllianceWarData>& war) {
    // Returns before anything is changed, so a null war or a player outside an alliance leaves the
    // earlier mode and target in place and starts no request.
    if (war == nullptr || !AllianceDataManager::isMember()) return;
    mode = ALLIANCE_WAR;
    if (war->isTeamRally()) {
        target = Target{static_cast<float>(war->getStartX()), static_cast<float>(war->getStartY()),
                        static_cast<float>(war->getStartServerId())};
    } else if (war->isTeamDefense()) {
        target = Target{static_cast<float>(war->getEndX()), static_cast<float>(war->getEndY()),
                        static_cast<float>(war->getEndServerId())};
    }
    allianceWar = war;
    // Drops the ids of an earlier reinforcement, which have no meaning for a war.
    allianceId.clear();
    memberUserId.clear();
    requestSoldierData();
}

void WorldBattleLayer::lazyUpdateAllianceMember(const AllianceMember& member) {
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    if (!AllianceDataManager::isMember()) return;
    const auto own = alliance->getMemberInfo();
    if (!own) return;
    mode = REINFORCE;
    target = Target{static_cast<float>(member.getX()), static_cast<float>(member.getY()),
                    static_cast<float>(member.getWorldServerId())};
    // updateAllianceMember uses this pair to look the member up again once the soldiers arrive;
    // the member passed in is not kept.
    allianceId = own->getAllianceId();
    memberUserId = member.getId();
    // Has to be cleared: the auto-fill in onClick chooses its refill by allianceWar and not by
    // mode, so a war left here would fill the list for that war.
    allianceWar = nullptr;
    requestSoldierData();
}

void WorldBattleLayer::lazyUpdateAllianceMember(const WorldPoint& tile, const std::string& ally,
                                                const std::string& user) {
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    if (!AllianceDataManager::isMember()) return;
    // The player's own alliance: its membership record's, else the store's.
    const auto own = alliance->getMemberInfo();
    const std::string ownAlliance = own && !own->getAllianceId().empty() ? own->getAllianceId() : alliance->getAllianceId();
    if (ally != ownAlliance) return;
    mode = REINFORCE;
    target = Target{tile.x, tile.y, tile.z};
    allianceId = ally;
    memberUserId = user;
    allianceWar = nullptr;
    requestSoldierData();
}

void WorldBattleLayer::requestSoldierData() {
    // The request goes once the troops' sheet is loaded (or went before): the
    // spinner stands without it.
    RequestingSprite::addRequestingSprite(this, UI_SOLDIER_DATA_UPDATED, kSoldierDataUpdated, "", "", "", mask, nullptr,
                                          true);
    // After init nothing in this class hides the mask again; it is handed to the spinner. It is
    // therefore shown only when a spinner is really present.
    if (mask != nullptr && RequestingSprite::hasRequestingSprite(this)) mask->setVisible(true);
    showPanels(false);
    // The loader doubles as the once-per-screen flag. A further entry point call gets this far,
    // with the spinner requested and the panels hidden, but starts no second load. The panels come
    // back in onSoldierDataUpdated.
    if (armLoader) return;
    armLoader = std::make_shared<AsyncImageLoader>(kArmSheetImage, kArmSheetFrames,
                                                   [this](engine::Texture* texture) { onResourceLoaded(texture); });
}

void WorldBattleLayer::onResourceLoaded(engine::Texture* /*texture*/) {
    // The texture is not examined: the callback itself is the signal, so the soldiers are
    // requested whatever it delivers.
    if (BattleManager* battle = BattleManager::getInstance()) battle->doGetSoldierInfo();
}

// ---- Fills

void WorldBattleLayer::showPanels(bool shown) {
    if (headerPanel != nullptr) headerPanel->setVisible(shown);
    if (summaryPanel != nullptr) summaryPanel->setVisible(shown);
}

// Gives the list to every fill, or null when it can't be created; callers then skip the list but
// still refresh the summary.
WorldBattleItemsLayer* WorldBattleLayer::itemsForFill() {
    if (itemsLayer == nullptr) {
        itemsLayer = WorldBattleItemsLayer::create();
        if (itemsLayer == nullptr) return nullptr;
        const auto view = engine::Director::getInstance().getVisibleSize();
    const engine::Size screen(view.width, view.height);
        itemsLayer->setAnchorPoint(engine::Vec2(0, 0));
        // Fixed width of 640, with a height that follows the screen: 960 - 226 = 734.
        itemsLayer->setContentSize(engine::Size(640, screen.height - 226));
        itemsLayer->setLocalZOrder(410);
        itemsLayer->setTouchChainPriority(410);
        itemsLayer->setVisible(true);
        itemsLayer->setTouchChainEnabled(true);
        addChild(itemsLayer);
        // Being a child and being a link in the touch chain are separate registrations, and the
        // list gets both.
        addTouchChainNode(itemsLayer);
    }
    // Set on every call, not just at creation, because an entry point may have changed the mode
    // since the list was made. It comes before the caller fills the rows.
    itemsLayer->setBattleMode(mode);
    return itemsLayer;
}

// The notice's content is ignored; the members stored by the entry point decide which fill runs.
// The two tile modes use the overloads that take an id, which read the record from the store.
void WorldBattleLayer::onSoldierDataUpdated(const engine::Notice& /*object*/) {
    showPanels(true);
    switch (mode) {
        case REINFORCE: updateAllianceMember(); break;
        case ALLIANCE_WAR: updateAllianceWarData(allianceWar); break;
        case WORLD: updateTileData(tileId, targetPoint()); break;
        case WORLD_RALLY: updateTileData(tileId, rallyTimeIndex, targetPoint()); break;
    }
}

// The list is filled before the summary because updateSoldiers reads its rows. The tile may be
// null when the store has no record, which is why the position is passed along with it.
void WorldBattleLayer::fillTile(const std::shared_ptr<TileData>& tile, const WorldPoint& position) {
    if (WorldBattleItemsLayer* items = itemsForFill()) items->updateTileData(tile, position);
    updateSoldiers();
}

void WorldBattleLayer::updateTileData(const std::shared_ptr<TileData>& tile, const WorldPoint& position) {
    fillTile(tile, position);
}

void WorldBattleLayer::updateTileData(const std::shared_ptr<TileData>& tile, int rallyTime,
                                      const WorldPoint& position) {
    // Unlike the overload without a rally time, this one stores id, option and position. That must
    // happen before fillTile, since updateSoldiers reads tileId for the icon and rallyTimeIndex
    // for the time.
    tileId = tile ? tile->getId() : TileData::generateId(position);
    rallyTimeIndex = rallyTime;
    target = Target{position.x, position.y, position.z};
    fillTile(tile, position);
}

void WorldBattleLayer::updateTileData(int64_t id, const WorldPoint& position) {
    WorldDataManager* store = WorldDataManager::getInstance();
    fillTile(store != nullptr ? store->getTileData(id) : nullptr, position);
    // Auto-fill comes through here again on each tap in a tile mode, so without the flag the tip
    // would be requested every time.
    if (!goldTipShown) {
        goldTipShown = true;
        if (WorldController* world = WorldController::getInstance()) world->showGatherGoldTipWindow(id);
    }
}

void WorldBattleLayer::updateTileData(int64_t id, int rallyTime, const WorldPoint& position) {
    WorldDataManager* store = WorldDataManager::getInstance();
    const std::shared_ptr<TileData> tile = store != nullptr ? store->getTileData(id) : nullptr;
    tileId = id;
    rallyTimeIndex = rallyTime;
    target = Target{position.x, position.y, position.z};
    fillTile(tile, position);
    // The option stored above is not final: onTeamRallyTimeSelected can replace it before the
    // march is sent.
    if (WorldController* world = WorldController::getInstance()) world->showTeamRallyWindow(id);
}

void WorldBattleLayer::updateAllianceWarData(const std::shared_ptr<AllianceWarData>& war) {
    if (WorldBattleItemsLayer* items = itemsForFill()) items->updateAllianceWarData(war);
    updateSoldiers();
}

void WorldBattleLayer::updateAllianceMember() {
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    const std::shared_ptr<AllianceMember> member =
        alliance != nullptr ? alliance->getMember(allianceId, memberUserId) : nullptr;
    if (WorldBattleItemsLayer* items = itemsForFill()) {
        if (member) {
            items->updateAllianceMember(*member);
        } else {
            // When the member can't be found, the list is still filled, from the target position
            // alone.
            items->updateTileData(nullptr, targetPoint());
        }
    }
    updateSoldiers();
}

// ---- Summary

int WorldBattleLayer::getLoad() const {
    if (itemsLayer == nullptr) return 0;
    double load = 0;
    for (engine::Widget* row : itemsLayer->getItems()) {
        // Rows without a count field hold no troop number and are passed over, here and in
        // updateSoldiers.
        if (ui_get_child_textfield(row, WorldBattleItemsLayer::Names::kCount) == nullptr) continue;
        if (ArmConfig* config = armConfigOfRow(row)) {
            // Truncating after each row differs from truncating the sum. Two rows of 3 troops with
            // a load of 1.5 each give 4.5, cut to 4, then 8.5, cut to 8, where a single cut at the
            // end would give 9.
            load = std::trunc(load + countOfRow(row) * config->getActualLoad(heroJoined));
        }
    }
    // Converting a double outside the int range is undefined in C++, so the value is clamped
    // first: 3000000000 becomes 2147483647.
    return static_cast<int>(std::clamp(load, -2147483648.0, 2147483647.0));
}

int WorldBattleLayer::goldOfLoad(int load, double goldWeight) {
    // Only the whole part of the weight counts, and infinity or NaN is treated as 0. A load of
    // 2500 with a weight of 1000.7 gives 2500 / 1000 = 2; a weight of 0.5 becomes 0 and the load
    // is returned unchanged.
    const double whole = std::isfinite(goldWeight) ? std::trunc(goldWeight) : 0;
    if (whole < 1) return load;
    // The cap keeps the conversion of a huge weight to an integer within range.
    return static_cast<int>(load / static_cast<long long>(std::min(whole, 2147483647.0)));
}

void WorldBattleLayer::updateSoldiers() {
    // Wider than the int counts, so adding up many large rows can't overflow.
    long long total = 0;
    double slowest = kNoTroopSpeed;
    if (itemsLayer != nullptr) {
        for (engine::Widget* row : itemsLayer->getItems()) {
            if (ui_get_child_textfield(row, WorldBattleItemsLayer::Names::kCount) == nullptr) continue;
            const int count = countOfRow(row);
            total += count;
            ArmConfig* config = armConfigOfRow(row);
            // The march is as fast as its slowest troop, and a row left at 0 must not slow it:
            // with speeds 10 and 6 and counts 100 and 0, the result is 10.
            if (config != nullptr && count > 0) slowest = std::min(slowest, config->getSpeed());
        }
    }
    const int load = getLoad();
    const int capacity = AllianceController::getMarchingMax(mode == ALLIANCE_WAR ? allianceWar : nullptr);
    if (summaryPanel == nullptr) return;
    game::ui::setText(summaryPanel, N::kTotal, "900300",
                      {toThousandSeparatorString(total), toThousandSeparatorString(capacity)});
    game::ui::setRawText(summaryPanel, N::kLoad, toThousandSeparatorString(load));

    WorldController* world = WorldController::getInstance();
    if (rallyTimeIndex < 1) {
        GameUser* user = GameUser::getInstance();
        const std::shared_ptr<Village> village = user != nullptr ? user->getVillage() : nullptr;
        ConfigManager* tables = ConfigManager::getInstance();
        // "world_speed" is only tested for presence, its value is not read here. If any of these
        // is missing, the time label keeps its previous text.
        if (village && tables != nullptr && tables->getDataConfig("world_speed") && world != nullptr) {
            int64_t seconds = 0;
            // With no troops the time stays 0 and getTroopMarchTime isn't called, so the
            // placeholder speed is not used for an empty selection.
            if (total >= 1) {
                const WorldPoint origin{static_cast<float>(village->getX()), static_cast<float>(village->getY()),
                                        static_cast<float>(user->getWorldServerId())};
                seconds = world->getTroopMarchTime(origin, targetPoint(), static_cast<float>(slowest), heroJoined);
            }
            game::ui::setText(summaryPanel, N::kTime, "300611", {getTimeDiffDeviationString(seconds)});
        }
    } else {
        game::ui::setText(summaryPanel, N::kTime, "300611", {"0"});
    }
    const float bonus = world != nullptr ? world->getTroopMarchBuff(heroJoined) : 0.0f;
    game::ui::setText(summaryPanel, N::kBonus, "300612", {toThousandSeparatorString(bonus) + "%"});
    // More than a matter of looks: onClick reads this brightness to decide whether a tap on the
    // button may send.
    if (deployButton != nullptr) deployButton->setBright(total > 0);

    WorldDataManager* store = WorldDataManager::getInstance();
    const std::shared_ptr<TileData> tile = store != nullptr ? store->getTileData(tileId) : nullptr;
    if (tile && tile->getType() == kDiamondTile) {
        game::ui::setImage(summaryPanel, N::kLoadIcon, "gold_icon");
        const double weight = world != nullptr ? world->getResourceWeight(static_cast<ResourceType>(6)) : 0;
        // Overwrites the plain load written to the same label above, so this block must stay after
        // that line. The else branch resets only the icon, as the label already holds the load.
        game::ui::setRawText(summaryPanel, N::kLoad, toThousandSeparatorString(goldOfLoad(load, weight)));
    } else {
        game::ui::setImage(summaryPanel, N::kLoadIcon, "load_icon");
    }
}

// ---- Taps

bool WorldBattleLayer::onClick(engine::Touch* touch) {
    // Reports the tap as taken while an answer is awaited, which keeps a second march from being
    // started from here.
    if (RequestingSprite::hasRequestingSprite(this)) return true;
    if (autoFillButton != nullptr && ui_button_is_clicked(autoFillButton, touch)) {
        // The hero joins before the refill, so the list and the summary are rebuilt with his
        // effect included. When he may not go, the call changes nothing and the refill runs all
        // the same.
        changeGeneralJoinedStatus(true);
        if (allianceWar) {
            if (WorldBattleItemsLayer* items = itemsForFill()) items->updateAllianceWarData(allianceWar);
            updateSoldiers();
        } else {
            updateTileData(tileId, targetPoint());
        }
        return true;
    }
    if (deployButton != nullptr && ui_button_is_clicked(deployButton, touch)) {
        // A dim button (nothing chosen) takes no tap.
        if (!deployButton->isBright()) return false;
        LocalDataManager* local = LocalDataManager::getInstance();
        // Asks about the hero only if he could go, hasn't joined and the reminder is switched on.
        // This tap sends nothing. The notice to take him only adds him, leaving the send to
        // another tap; the notice not to take him sends at once.
        if (canTakeHero() && !heroJoined && local != nullptr && local->isMarchHeroAlertOn()) {
            if (WorldController* world = WorldController::getInstance()) world->showTakeHeroWindow();
            return true;
        }
        return doDeployClick(touch);
    }
    if (ui_child_is_clicked(summaryPanel, N::kBoost, touch)) {
        MainScene* scene = mainScene();
        if (scene == nullptr) return true;
        if (ItemPurchaseLayer* purchase = scene->getItemPurchaseLayer()) purchase->updatePurchaseItems(kBoostPurchaseKind);
        scene->showItemPurchaseLayer();
        return true;
    }
    return false;
}

// ---- Hero

bool WorldBattleLayer::canTakeHero() const {
    if (!HeroController::isGeneralInTown() || mode == ALLIANCE_WAR) return false;
    if (mode != REINFORCE) return true;
    return WorldController::isKing(static_cast<int>(target.serverId)) &&
           WorldController::isInKingdomCitySpriteZone(static_cast<int>(target.x), static_cast<int>(target.y));
}

void WorldBattleLayer::changeGeneralJoinedStatus(bool joined) {
    // Guards both directions: while the hero may not go, a call with false is ignored as well and
    // heroJoined keeps its value.
    if (!canTakeHero()) return;
    heroJoined = joined;
    if (itemsLayer != nullptr) itemsLayer->changeGeneralJoinedStatus(joined);
    // Load, march time and speed bonus all depend on heroJoined, so the summary is recalculated
    // after the list has been told.
    updateSoldiers();
}

void WorldBattleLayer::onWorldWillTakeHero(const engine::Notice& /*object*/) {
    if (canTakeHero()) changeGeneralJoinedStatus(true);
}

// Passing null is fine because doDeployClick doesn't use its touch argument.
void WorldBattleLayer::onWorldWillNotTakeHero(const engine::Notice& /*object*/) { doDeployClick(nullptr); }

// ---- Sending

namespace {
WorldManager::TroopWidgets rowsOf(WorldBattleItemsLayer* items) {
    return items != nullptr ? items->getItems() : WorldManager::TroopWidgets{};
}
}  // namespace

bool WorldBattleLayer::doDeployClick(engine::Touch* /*touch*/) {
    switch (mode) {
        case REINFORCE: return onReinforceClick();
        case ALLIANCE_WAR: return onAllianceWarClick();
        case WORLD: return onWorldClick();
        case WORLD_RALLY: return onWorldRallyClick();
    }
    return true;
}

bool WorldBattleLayer::onReinforceClick() {
    WorldManager* world = WorldManager::getInstance();
    if (!AllianceDataManager::isMember() || world == nullptr) return true;
    startMarchRequesting([&] {
        return world->doReinforce(memberUserId, static_cast<int>(target.x), static_cast<int>(target.y),
                                  static_cast<int>(target.serverId), rowsOf(itemsLayer), heroJoined);
    });
    return true;
}

bool WorldBattleLayer::onAllianceWarClick() {
    WorldManager* world = WorldManager::getInstance();
    startMarchRequesting([&] {
        // 0 stands for nothing sent. onMarchQueuesUpdated ignores ids of 0 or less, so such a try
        // never matches a march.
        if (world == nullptr || !allianceWar) return 0;
        if (allianceWar->isTeamRally()) return world->doJoinTeamAttack(allianceWar, rowsOf(itemsLayer), heroJoined);
        if (allianceWar->isTeamDefense()) {
            return world->doReinforceTeamDefense(allianceWar, rowsOf(itemsLayer), heroJoined);
        }
        return 0;
    });
    return true;
}

bool WorldBattleLayer::onWorldClick() {
    WorldDataManager* store = WorldDataManager::getInstance();
    // Read again at the moment of the tap, so the choice between empty, resource and attack
    // follows the tile's current record and not the one seen when the list was filled.
    const std::shared_ptr<TileData> tile = store != nullptr ? store->getTileData(tileId) : nullptr;
    if (!tile) return onWorldEmptyClick();
    if (tile->isResource()) return onWorldResourceClick(tile);
    return onWorldAttackClick(tile);
}

bool WorldBattleLayer::onWorldEmptyClick() {
    WorldManager* world = WorldManager::getInstance();
    startMarchRequesting(
        [&] { return world != nullptr ? world->doMarch(targetPoint(), rowsOf(itemsLayer), heroJoined) : 0; });
    return true;
}

bool WorldBattleLayer::onWorldResourceClick(const std::shared_ptr<TileData>& tile) {
    // A resource tile that someone holds is handled as an attack, which also skips the minimum
    // load check below.
    if (!tile->getOccupied().empty()) return onWorldAttackClick(tile);
    // Compares the raw load, not the gold shown on the label: 999 brings up the alert and sends
    // nothing, 1000 marches.
    if (tile->getType() == kDiamondTile && getLoad() < kMinDiamondLoad) {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("A200036", "W40003", nullptr, "B100033");
        }
        return true;
    }
    WorldManager* world = WorldManager::getInstance();
    startMarchRequesting([&] { return world != nullptr ? world->doMarch(tile, rowsOf(itemsLayer), heroJoined) : 0; });
    return true;
}

bool WorldBattleLayer::onWorldAttackClick(const std::shared_ptr<TileData>& tile) {
    WorldManager* world = WorldManager::getInstance();
    startMarchRequesting([&] { return world != nullptr ? world->doMarch(tile, rowsOf(itemsLayer), heroJoined) : 0; });
    return true;
}

bool WorldBattleLayer::onWorldRallyClick() {
    WorldDataManager* store = WorldDataManager::getInstance();
    const std::shared_ptr<TileData> tile = store != nullptr ? store->getTileData(tileId) : nullptr;
    WorldManager* world = WorldManager::getInstance();
    startMarchRequesting([&] {
        return tile && world != nullptr ? world->doTeamAttack(tile, rallyTimeIndex, rowsOf(itemsLayer), heroJoined) : 0;
    });
    return true;
}

// send is captured by reference, and the callers' lambdas refer to their own locals. It is valid
// only during this call, so the spinner must run the callback before addRequestingSprite returns.
// The names are passed in pairs: the result to wait for, then the name this layer observes.
void WorldBattleLayer::startMarchRequesting(const std::function<int()>& send) {
    // The spinner stands also for a march that sent nothing, to its time-out.
    RequestingSprite::addRequestingSprite(
        this, WorldManager::kMarchOk, kMarchQueueUpdated, notice::kUiMarchError, kMarchError, "", mask,
        [this, &send] { marchQueueId = send(); }, true);
    if (mask != nullptr && RequestingSprite::hasRequestingSprite(this)) mask->setVisible(true);
}

// ---- Answers

void WorldBattleLayer::onTeamRallyTimeSelected(const engine::Notice& object) {
    const engine::ValueMap* data = asMap(object);
    if (data == nullptr) return;
    const auto found = data->find("rally_time");
    // Without a "rally_time" entry the earlier option stays.
    if (found != data->end()) rallyTimeIndex = found->second.asInt();
}

void WorldBattleLayer::onMarchQueuesUpdated(const engine::Notice& object) {
    const engine::ValueMap* data = asMap(object);
    if (data == nullptr) return;
    const auto found = data->find("id");
    // Nothing sent from here (-1 or 0) matches no march.
    if (marchQueueId <= 0 || found == data->end() || found->second.asInt() != marchQueueId) return;
    // Copied to a local so that the function queued below can carry the id by value and needs no
    // pointer to this layer, which closeSelf has just asked the scene to close.
    const int queueId = marchQueueId;
    closeSelf();
    engine::ValueMap step{{"command", engine::Value("march")}};
    engine::NotificationCenter::getInstance().postNotification(notice::kGuideWaitingUpdate, &step);
    engine::Director::getInstance().getScheduler().runOnGlThread([queueId] {
        GameUser* user = GameUser::getInstance();
        // Looked up by id when the function runs, since the march may be gone by then; in that
        // case the map isn't moved.
        const std::shared_ptr<MarchQueue> march = user != nullptr ? user->getMarchQueue(queueId) : nullptr;
        WorldController* world = WorldController::getInstance();
        if (march && world != nullptr) world->goToMap(*march);
    });
}

// A refused march closes the screen too, but without the guide notice or the jump to the map.
void WorldBattleLayer::onMarchError(const engine::Notice& /*object*/) { closeSelf(); }

void WorldBattleLayer::closeSelf() {
    if (MainScene* scene = mainScene()) scene->closeBattleLayer();
}

#pragma once
// The world map's controller, as far as the march list needs it: speed a
// march up, recall a march on its way with the recall item, show a march on
// the map, open the alliance war of a waiting rally, cancel the player's own
// rally, and the small resource icon of a gathering march.
//
// The march actions and the map navigation are in
// WorldControllerMarchActions.cpp: goToMap shows a moving march on its
// current point along its path, and the recall item is offered through the
// alliance popups' use-item confirmation.
//
// It is also the process-wide controller behind the world map's buttons: its
// creation, the events it observes, the popup host it opens windows in, the
// tiles' animation states, and the portraits, city images and names of other
// players with the invader disguise (WorldControllerIcons.cpp).
//
// Use: WorldController::getInstance()->showBoost(march). GL thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Constants/ResourceType.h"
#include "Controller/KingdomCityTitleInfo.h"
#include "Data/World/WorldPoint.h"
#include "base/Geometry.h"
#include "base/RefCounted.h"
#include "core/Notice.h"

class AllianceComment;
class AllianceMember;
class CityBuffData;
class LordInfo;
class MailData;
class MarchQueue;
class MessageData;
class TileData;
class UserComment;
class WorldWindowLayer;
namespace engine {
class Text;
}

// ---- March paths across the war zone and kingdom borders ----
// One point of a march path: an all-server tile (intersections have
// fractions) and whether it lies on the war-zone part of the path.
struct MarchPoint : engine::Vec2 {
    MarchPoint(const engine::Vec2& position, bool flag) : engine::Vec2(position), inWarZone(flag) {}
    bool inWarZone = false;
};
// Points from the start tile to the end tile.
using MarchPath = std::vector<MarchPoint>;
// One path per kingdom crossed.
using MarchLegs = std::vector<MarchPath>;
// Segments of a kingdom's border; the first two points of each are its ends.
using MarchBorders = std::vector<std::vector<engine::Vec2>>;
// Within 40 tiles of the kingdom city (256, 512): a per-server tile, or an
// all-server tile taken in its kingdom.
bool isInWarZoneCircle(const WorldPoint& tile);
bool isInWarZoneCircle(const engine::Vec2& allServerTile);
// Whether segment a-b meets any border segment (ends included; parallel or
// single-point segments never meet).
bool isSegmentIntersectBorders(const engine::Vec2& a, const engine::Vec2& b, const MarchBorders& borders);
// Where a-b meets the first border segment it meets, in list order; (0, 0)
// when it meets none.
engine::Vec2 getIntersectPointOfBorders(const engine::Vec2& a, const engine::Vec2& b, const MarchBorders& borders);
// ---- end of march paths ----

// Whether the id is the player's own non-empty alliance id.
bool isSameAlliance(const std::string& allianceId);

class WorldController : public engine::RefCounted {
public:
    // The march recall item.
    static constexpr int kRecallItemId = 1000000;

    // The process-wide controller, made once (construction, then init); null
    // only when it could not be allocated.
    static WorldController* getInstance();

    // Removes the observers that init added.
    ~WorldController() override;
    WorldController(const WorldController&) = delete;
    WorldController& operator=(const WorldController&) = delete;

    // Observes the events below, in this order, with this controller as target.
    void init();

    // The main scene's speed-up chooser for the march: queue kind 5, title
    // "201802", closing when the march's time is up. Nothing without a main
    // scene or a march.
    void showBoost(std::shared_ptr<MarchQueue> march);
    // The recall item's confirmation; on yes the march (by the id kept now) is
    // recalled with the item when the player holds one, else after a second
    // confirmation of the item's gem price when the gems cover it (else the
    // out-of-gems window). Nothing without the item's table record.
    void showTroopFallback(const MarchQueue& march);
    // Switches to the world map and centres it on the march's current point
    // along its path, with its popup and its animation forced on; on its end
    // tile alone when its popup may not follow it. Nothing for a march
    // waiting in a rally or without a main scene.
    void goToMap(const MarchQueue& march);
    // Posts kAllianceWarDetailShow with the march's war id for a march waiting
    // in a rally (leader or member); nothing for any other march.
    void goToAllianceWar(const MarchQueue& march);
    // For a busy rally march that the player leads: the rally's dismissal.
    void cancelTeamRally(const MarchQueue& march);

    // The resource kind of the march's target map type (4 -> 1, 5 -> 2,
    // 6 -> 3, 7 -> 4, 9 -> 5, 8 -> 6), 1 outside the table.
    static int getResourceType(const MarchQueue& march);
    // For a march going to or gathering on a resource tile: "gold_icon" on a
    // gem mine (map type 8), else the small icon of its resource kind; empty
    // for any other march.
    static std::string getSmallIcon(const MarchQueue& march);

    // ---- March paths across the war zone and kingdom borders ----
    // The path between two per-server tiles: cut at the borders of every
    // kingdom crossed and, in each kingdom, at the war-zone circle, whose
    // part of the path is flagged. Recomputed on every call.
    static MarchPath getMarchPointsWithWarZone(const WorldPoint& from, const WorldPoint& to);
    // Two tiles of one kingdom: [start, entry, exit, end] when the line crosses
    // the circle, the points outside the stretch between them dropped.
    static MarchPath getMarchPointsWithWarZoneInSameServer(const WorldPoint& from, const WorldPoint& to);
    // All-server tiles: one leg per kingdom, each ending at the kingdom's
    // inner border and the next starting 2 tiles beyond it.
    static MarchLegs getMarchPointsWithDifferentServer(const engine::Vec2& from, const engine::Vec2& to);
    // ---- end of march paths ----

    // Leaving the world map: closes the common popup windows (their host's
    // closeWindows, on the next tick) and every world popup.
    void hideWindows();

    // --- Set-up: the events, the popup host, tile kinds and animation states ---

    // The observed events, in registration order.
    static constexpr const char* kNewbieMoveCityEvent = "ui_newbie_move_city_event";
    static constexpr const char* kEpicMoveCityEvent = "ui_epic_move_city_event";
    static const char* const kObservedEvents[8];

    // The popup host of the world map registers itself here while it lives;
    // none before and after.
    void setWindowLayer(WorldWindowLayer* layer) { windowLayer_ = layer; }
    WorldWindowLayer* getWorldWindowLayer() const { return windowLayer_; }

    // The tile the newbie and epic city moves check and offer.
    const WorldPoint& getMoveTarget() const { return moveTarget_; }
    // The newbie (1000012) or epic (1000013) relocation item used from the
    // bag: the move target becomes the tile at the centre of the world map
    // the player last looked at (the city's own tile before the map was
    // ever shown), and the item's move-city event is posted, whose handler
    // offers the target when the rules accept it. False for another item.
    bool offerRelocation(int itemId);

    // Resource kind (1 wood ... 6 gold) of a resource or monster-resource
    // tile's kind (4 -> 1, 5 -> 2, 6 -> 3, 7 -> 4, 9 -> 5, 8 -> 6); 1 for any
    // other tile or kind.
    static int getResourceType(const TileData& tile);
    // The diamond icon on a kind 8 tile, else its resource kind's icon; empty
    // for a tile that is no resource.
    static std::string getSmallIcon(const TileData& tile);

    // The map view's animation state of a monster tile (0 none, 1 idle,
    // 2 attacking, 3 dying); 0 for a tile without one.
    void setTileAnimationStatus(int64_t tileId, int32_t status);
    int32_t getTileAnimationStatus(int64_t tileId) const;

    // The handlers of the observed events. The payload's "tile_id"
    // reinforces that city, else its "war_id" defends that alliance war;
    // nothing without either.
    void onUIWorldReinforceEvent(const engine::Notice& object);
    // Asks for the player's bookmarks.
    void onAppDidEnterMainScene(const engine::Notice& object);
    // Switches the gold-gathering tip off for the player.
    void onNeverShowGatherGoldTip(const engine::Notice& object);
    // The move answer's "x", "y" and "server_id" (default the current
    // kingdom) become the city's tile and kingdom, with the notifications
    // before and after a move to another kingdom; "be_teleport" 1 or 2 tells
    // the player why the city was moved.
    void onSelfMoveCityUpdated(const engine::Notice& object);
    // After an automatic reconnection or retry: the world data store is
    // emptied and the kingdom list, the own kingdom's information and the
    // map around the city asked for again.
    void onAppDidAutoRetry(const engine::Notice& object);
    // The newbie and epic city moves offer the move target, when the kingdom
    // rules accept it, with items 1000012 and 1000013; the payload is not read.
    void onNewbieMoveCity(const engine::Notice& object);
    void onEpicMoveCity(const engine::Notice& object);

    // --- Player icons, the invader disguise and tile texts ---

    using BuffMap = std::unordered_map<int, std::shared_ptr<CityBuffData>>;
    using ImageFunc = std::function<std::string(int)>;
    using TileTextFunc = std::function<std::string(TileData&)>;

    // City buff type of the invader status.
    static constexpr int kInvaderStatus = 12200;
    // Event type of the cross-kingdom event; status 3 while it runs.
    static constexpr int kCrossKingdomEvent = 3;
    // Table id of the protection shield's description.
    static constexpr int kShieldDescription = 1300;
    static constexpr int kRecruitPrivilege = 1600;
    static constexpr const char* kInvaderCityImage = "map_city_07.png";
    static constexpr const char* kInvaderPortrait = "player_invader";
    static constexpr const char* kDefaultPortrait = "player_1";
    static constexpr const char* kGatherGoldTipSetting = "should_show_gather_gold_tip";
    // Gem mine.
    static constexpr int kDiamondTile = 8;

    // Whether the other player, by his id, buffs, kingdom and alliance, is
    // shown disguised as an invader to this player.
    static bool isShownAsInvader(const std::string& userId, const BuffMap& buffs, int serverId,
                                 const std::string& allianceId);
    // Exactly one of the two functions, applied to the number.
    static std::string doGetInvaderImage(const std::string& userId, const BuffMap& buffs, int serverId,
                                         const std::string& allianceId, int number, const ImageFunc& normal,
                                         const ImageFunc& invader);
    // The rule on the tile's occupant; runs exactly one of the two actions.
    static void doInvaderFunc(TileData& tile, const std::function<void()>& normal,
                              const std::function<void()>& invader);
    static std::string doGetInvaderNickname(TileData& tile, const TileTextFunc& normal, const TileTextFunc& invader);

    // "map_city_NN.png" of the first image whose highest level covers the
    // level (1: 1, 2: 4, 3: 9, 4: 14, 5: 20, 6: 21); "map_city_01.png" above.
    static std::string getStrongholdImage(int level);
    static std::string getStrongholdImage(const TileData& tile);
    // "player_N" of the head, or the invader portrait; "player_1" for a null record.
    static std::string getPlayerIcon(TileData& tile);
    static std::string getPlayerIcon(const std::shared_ptr<MailData>& mail);
    static std::string getPlayerIcon(const std::shared_ptr<MessageData>& message);
    static std::string getPlayerIcon(const std::shared_ptr<UserComment>& comment);
    static std::string getPlayerIcon(UserComment& comment);
    static std::string getPlayerIcon(const std::shared_ptr<LordInfo>& lord);
    static std::string getPlayerIcon(AllianceComment& comment);
    // "(alliance)name", the monster's name, or "#kingdom ..." disguised.
    static std::string getNickname(TileData& tile);
    // "(short)full", the full name, or the text "143012" for no alliance.
    static std::string getOccupiedAllianceFullName(TileData& tile);
    // The march kind's text key and icon (scout, attack, war, reinforce,
    // trade, rally; "" and "wt_attack_icon" otherwise).
    static std::string getMarchTypeDesc(const std::shared_ptr<MarchQueue>& march);
    static std::string getMarchTypeIcon(const std::shared_ptr<MarchQueue>& march);
    // Another player's city that the player may invite (he holds privilege
    // 1600, the owner has no alliance) or ask to join (he has none, the
    // owner has one).
    static bool canRecruitOrJoin(TileData& tile);
    // The tile named in a chat text: "kingdom x y" or "x y" (own kingdom),
    // (0, 0, 0) when none. Linear in the text's length.
    static WorldPoint getCoordinate(const std::string& text);

    // Runs the action at once, or first asks to confirm when it would end
    // the player's running protection shield; moving the city asks with its
    // own texts. Nothing without an action or the shield's table record.
    void checkSelfMagicShield(const std::function<void()>& action, bool moveCity);
    void showTakeHeroWindow();
    // The gold-gathering tip for a stored gem mine while the player wants it.
    void showGatherGoldTipWindow(int64_t tileId);
    // The world map's zoom; 1 without a map background.
    float getWorldMapScale() const;

    // --- March times, speed bonuses, scout cost and march range ---
    // The tunable numbers are the general settings rows "march_speed" (k1
    // scout, k2 trade, k3 hero speed), "march_distance" (k1 speed divisor,
    // k2 distance factor, k3 and k4 the range k3 x sqrt(k4), k5 the war-zone
    // slow-down), "world_speed" (k2 the scout's base cost) and
    // "resource_weight"; a missing row gives time 0, weight 0 and no range
    // limit. Times are seconds, bonuses percents (25: 25 % faster).

    // Always 0.
    float getScoutMarchBuff();
    // Effects 4080 and 10011.
    float getHeroMarchBuff();
    // Effects 4080 and 4081, and 10011 while the general is neither captive
    // nor dead.
    float getTradeMarchBuff();
    // Effect 4080, and 10011 when the general marches with the troops.
    float getTroopMarchBuff(bool withGeneral);
    // The rounded-up times at the speeds of "march_speed"; 0 without the row
    // or for a speed of 0 or less.
    int32_t getScoutMarchTime(const WorldPoint& from, const WorldPoint& to);
    int32_t getHeroMarchTime(const WorldPoint& from, const WorldPoint& to);
    int32_t getTradeMarchTime(const WorldPoint& from, const WorldPoint& to);
    // At the given base speed (the slowest troop kind); 0 for a speed of 0
    // or less.
    int32_t getTroopMarchTime(const WorldPoint& from, const WorldPoint& to, float speed, bool withGeneral);
    // The time along the march's path, the war-zone parts at the speed
    // divided by the slow-down.
    double getMarchTimeWithWarZone(const WorldPoint& from, const WorldPoint& to, float speed, float bonus);
    // distance x k2 / (speed x k1) / (bonus / 100 + 1) over the straight
    // line; 0 when the speed, the divisor k1 or the bonus factor is 0 or less
    // and for a result that is not a finite time.
    double getMarchTimeWithBuff(const engine::Vec2& from, const engine::Vec2& to, float speed, float bonus);
    double getMarchTimeWithBuff(const WorldPoint& from, const WorldPoint& to, float speed, float bonus);
    // The base cost, plus the watchtower's extra of its level outside the
    // kingdom city's own tiles; the base counts 0 without "world_speed".
    int32_t getScoutCost(const WorldPoint& target, int32_t towerLevel);
    // The weight of one unit: types 1 to 4 read k1 to k4, type 5 (stone) k6
    // and type 6 (gems) k5; 0 for other types.
    double getResourceWeight(ResourceType type);
    // Whether the player's troops may march there: never into another
    // kingdom, and within k3 x sqrt(k4) tiles of the city. A refusal shows
    // the alert "W500018"/"W500019" (none when the player has no city).
    bool checkMarchDistance(const WorldPoint& target);
    // Moves the drawn start along the path by the march's position
    // parameter, when it lies in [0, 1).
    void fixStartPosition(engine::Vec2& start, engine::Vec2& end, const MarchQueue& march);
    void fixStartPosition(WorldPoint& start, WorldPoint& end, const MarchQueue& march);
    // The player's busy marches whose end has not passed by the server's
    // clock.
    int32_t getAvailableMarchQueueCount();

private:
    // Made by getInstance() alone: one per engine life.
    WorldController();

    // The recall by id after the use-item answer, decided on the state then.
    static void recallWithItem(int queueId);

    // Set-up state, in this order.
    WorldWindowLayer* windowLayer_ = nullptr;
    std::unordered_map<int64_t, int32_t> tileAnimationStatuses_;
    WorldPoint moveTarget_;

    // --- War zone, forbidden zone and kingdom city ---
public:
    // Every kingdom's city stands on the per-server tile (256, 512); its zone
    // is the 25 tiles within 4 steps (|dx| + |dy|), its sprite the 9 within 2.
    // Tiles are cut toward zero where whole numbers are needed.
    static constexpr int32_t kKingdomCityX = 256;
    static constexpr int32_t kKingdomCityY = 512;

    // Map-table type "stop" of the tile's own kingdom; false without the map
    // table or for a tile with no whole coordinates.
    static bool isInForbiddenZone(const WorldPoint& tile);
    // Map-table type "neutral" at (x, y) of the kingdom where the player's city
    // stands, whatever kingdom the caller shows; false without the map table.
    static bool isInWarZone(int32_t x, int32_t y);
    static bool isInKingdomCityZone(int32_t x, int32_t y);
    static bool isInKingdomCitySpriteZone(int32_t x, int32_t y);
    static WorldPoint getKingdomCityTile(int32_t serverId);
    // The player is the king of his own kingdom, or of that kingdom (false
    // without its war data).
    static bool isKing();
    static bool isKing(int32_t serverId);
    // The player's alliance is the king's alliance there; never for a king of
    // his own kingdom, nor without an alliance on either side.
    static bool isFriendOfKing(int32_t serverId);
    // A troop of the player ("uid") stands in the kingdom city on that tile;
    // false when the stored tile is missing or not the kingdom city.
    static bool hasTroopInKingdomCity(const WorldPoint& tile);
    // Some troop in that kingdom's city has a hero ("hero_name").
    static bool hasAnyHeroInKingdomCity(int32_t serverId);

    // The zone windows, each with its mask clear, through the window
    // controller; nothing when a window cannot be made.
    void showWarZoneWindow(const WorldPoint& tile);
    void showBookmarkWindow(const WorldPoint& tile);
    void showWarZoneInfoWindow();
    // Only when the tile's kingdom is at peace or at war: inside the sprite
    // zone its kingdom-city window; outside it, during war, the alert
    // "W500026" / "W500027"; otherwise nothing.
    void showKingdomCityWindow(const WorldPoint& tile);
    void showKingdomCityInfoWindow();
    void showKingdomCityDetailInfoWindow();
    // The rally-time window of the march setup, for the tile of that id.
    void showTeamRallyWindow(int64_t tileId);

    // --- March phases, kingdom titles and the jump to the world map ---
public:
    // Phases of a player's march, deciding its buttons and windows; every
    // test is false for a march that is not busy. Departing: on its way out
    // (scouting, attacking, gathering, resource helping, helping, or a rally
    // member on its way to the rally).
    static bool isDepaturing(const MarchQueue& march);
    // On its way out and neither a rally attack nor a rally march.
    static bool canRecall(const MarchQueue& march);
    // On its way home, type 14 (the return after a failed march) included.
    static bool isReturning(const MarchQueue& march);
    // Marches with a window of their own: not scouts and not type 14.
    static bool canShowWindow(const MarchQueue& march);
    // An open window keeps following scouts and type 14 too.
    static bool canUpdateWindow(const MarchQueue& march);

    // A tile's occupant who holds a title: the revoke window; else the title
    // list of the tile's kingdom with the occupant as the grant target.
    // Nothing for a tile that is not stored.
    void showGrantOrRevokeTitle(int64_t tileId);
    // The grant window of the title entry (with its holder) for the target,
    // its mask clear; nothing when it cannot be made.
    void showGrantTitleWindow(const KingdomCityTitleInfo& entry, const KingdomCityTitleInfo& target);
    void showRevokeTitleWindow(const KingdomCityTitleInfo& holder);

    // From any screen: the open screens close on the next frame and the world
    // map is centred on the per-server tile, at once from the world map, about
    // 0.1 s later after the switch from another mode.
    void goToWorldMapFromUI(const WorldPoint& tile);

    // The legacy per-kingdom tile id x + y x 2000 and its parts.
    static int32_t getOldTileId(int32_t x, int32_t y);
    static int32_t getOldXById(int32_t id);
    static int32_t getOldYById(int32_t id);
    // --- end of march phases, kingdom titles and the jump to the world map ---

    // --- March actions and map navigation ---
public:
    // Tag of the underline under a text that links to a tile.
    static constexpr int kHyperLinkUnderlineTag = 7777;

    // The march popup in the world popup host; nothing without one.
    void showMarchWindow(int queueId);
    void showMarchWindow(const MarchQueue& march);
    // Switches the main scene to the city; nothing without one.
    void enterCity();
    // Recall after the confirmation "A200110"/"A200111": the player's march
    // that ends on the tile, or the march by the queue id taken now.
    void troopGoHome(const WorldPoint& tile);
    void troopGoHome(const MarchQueue& march);
    // The recall of the player's march that ends on the tile, at once.
    void troopGoHomeDirectly(const WorldPoint& tile);
    // Switches to the world map and centres it on the tile.
    void goToTile(const WorldPoint& tile);
    // Underlines the text (one reused drawing node under it) and makes a tap
    // on it go to the tile. Nothing for no widget.
    void addJumpHyperLink(engine::Text* text, const WorldPoint& tile);
    // ---- end of march actions and map navigation ----

    // --- City relocation and rally start ---
public:
    // Relocation items: used from the bag without a tile; moves within the
    // own kingdom (bought when not owned); moves to another kingdom; moves to
    // the kingdom that the running kingdom killing event targets.
    static constexpr int kMoveCityBagItem = 1000010;
    static constexpr int kMoveCityItem = 1000011;
    static constexpr int kMoveCityOtherKingdomItem = 1000012;
    static constexpr int kMoveCityEventItem = 1000013;
    // Building type of the war hall.
    static constexpr int kWarHall = 101300;

    // Whether the player's own state allows a move now: the lord is in the
    // city, captured or dead, and no march is on its way out or home. A
    // refusal shows its alert when asked to.
    bool canMoveCity(bool showAlerts);
    // Offers the relocation item that fits the tile in the move-city popup;
    // nothing when the tile is refused or no item fits.
    void showMoveCity(const WorldPoint& tile);
    // The move-city popup of the tile with that item; nothing without the
    // popup host or for a refused tile.
    void showMoveCity(const WorldPoint& tile, int itemId);
    // As showMoveCity, asking first on a war-zone tile when the move would
    // end the player's protection shield.
    void showMoveCityAndCheckShield(const WorldPoint& tile);
    // The move-city popup's confirm: the gates, the confirmation of a move to
    // another kingdom and of a move while enemy marches come, then moveCity.
    void confirmMoveCity(int itemId, const WorldPoint& tile);
    // The relocation from the bag (only the bag item moves): after a
    // confirmation the item is used; every refusal and the cancel post
    // "ui_world_move_city_cancel".
    void confirmMoveCity(int itemId);
    // Sends the move with the owned item, or buying it when the gems cover
    // its price (else the recharge screen opens).
    void moveCity(int itemId, const WorldPoint& tile);
    // The march setup in rally mode against a city or the kingdom city,
    // opened on a later frame; the first failing gate shows its alert.
    void startTeamRally(int64_t tileId);

private:
    // The move action of a confirmed move: asks once more while enemy
    // marches are on their way to the city.
    void moveCityUnlessHostile(int itemId, const WorldPoint& tile);
    // ---- end of city relocation and rally start ----

    // --- Tile actions: the buttons of the tile popups ---
public:
    // The scouting research; without it the scout window is not offered.
    static constexpr int kScoutTech = 2010000;
    // The trade hall, needed to send resources by caravan.
    static constexpr int kTradeHallType = 101200;
    // Hero energy items in the item purchase screen.
    static constexpr int kHeroEnergyPurchase = 1;

    // The occupant's lord profile; nothing for a tile the store does not hold.
    void showProfile(int64_t tileId);
    // Without the scouting research, the confirmation that leads to it;
    // otherwise the tile's scout window. Nothing without the window layer.
    void showScout(int64_t tileId);
    // The scout march, once the scout validator agrees and the shield is
    // settled; a refusal reaches the screens as "ui_error_message".
    void scout(int64_t tileId, double scoutCost);
    // The same large information popup for every tile.
    void showInfo(int64_t tileId);
    // The tile's reinforce window, for a player in an alliance.
    void showReinforce(int64_t tileId);
    // The caravan screen for the player on the tile: in an alliance, with a
    // trade hall and within march range; true when it opened.
    bool showResourceHelp(int64_t tileId);
    bool showResourceHelp(const std::shared_ptr<AllianceMember>& member);
    bool showResourceHelp(const WorldPoint& tile, const std::string& userId);
    // The march setup for a march to the tile, on a later frame, with an idle
    // march queue, an unguarded tile and within march range; the shield forms
    // ask first when the march would end the player's protection shield.
    void showOccupy(int64_t tileId);
    void showOccupy(const WorldPoint& tile);
    void showOccupyAndCheckShield(int64_t tileId);
    void showOccupyAndCheckShield(const WorldPoint& tile);
    // The kingdom city's troops, or the player's march stationed on the tile;
    // going back reopens the tile's popup.
    void showTroop(int64_t tileId);
    // The monster's detail popup; going back shows the monster popup again
    // for the same record.
    void showMonsterDetail(int64_t tileId);
    // The hero energy purchase; closing it reopens the monster popup.
    void showHeroEnergy(int64_t tileId);
    // The heroes held captive in the city; going back reopens its popup.
    void showCaptureListWindow(int64_t tileId);
    // Joins the occupant's alliance (open to all) or applies to it.
    void joinAlliance(int64_t tileId);
    // Invites the occupant of a tile who has no alliance.
    void inviteJoinAlliance(int64_t tileId);

private:
    // Gates 1 to 3 of the march setup; true when all pass.
    bool canOccupy(const WorldPoint& tile);
    // --- end of tile actions ---

    // --- Reinforcement, alliance-war defence, monster attacks and rally joining ---
public:
    // Each checks in a fixed order and ends at the first refusal: quietly, or
    // with an alert on a following frame (joining a rally alerts at once).
    // Once every check passes, the march setup opens on a following frame
    // after the shield check, or (monster attacks) the request goes at once.

    // The city of that stored tile, in the player's kingdom: not one the
    // player already helps (W500028/W500029), taking reinforcements
    // (W300000/W203020), not full (quiet), within range.
    void reinforce(int64_t tileId);
    // The alliance member's city: the same checks, without the kingdom test;
    // the member is looked up again when the setup opens.
    void reinforce(const std::string& allianceId, const std::string& memberId);
    // The defended city of the stored alliance war: taking troops, not
    // full, within range.
    void defendAllianceWar(int32_t warId);
    // An idle march queue (W300000/W101001), an alliance (else the join
    // alliance popup), the monster within range; then "once" or "full".
    void attackMonster(int64_t tileId);
    void fullAttackMonster(int64_t tileId);
    // A rally (W300092/W300093 when the player has a march in it already,
    // else the join validator's text as "ui_error_message") to its leader's
    // city, a team defence to its defended city, within range.
    void joinTeamRally(int32_t warId);
    // A busy march of the player ends there and helps or is stationed as help.
    bool hasReinforced(const WorldPoint& tile);
    // The kingdom city holds a troop of the player; any other stored tile as
    // above; false for a tile not stored.
    bool hasReinforced(int64_t tileId);

private:
    // The checks of both monster attacks, then the attack once or in full.
    void attackMonsterWith(int64_t tileId, bool full);
    // ---- end of reinforcement and rally joining ----

};

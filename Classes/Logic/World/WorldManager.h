#pragma once
// The player's march requests to the game server that the march list and the
// queue panel send: the list of the player's marches, a recall and an instant
// completion. Creating the manager registers the handlers of their answers;
// each request goes out at once, unchecked. The answers store the marches in
// the player state and post "ui_march_queues_updated"; a refused list or
// recall posts kMarchQueuesError with the answer, so that a screen waiting
// for it can end its wait.
//
// It also sends the player's bookmark changes (each also logged as the game
// event "sumf" with its parameters and the change's "source"), asks for the
// bookmarks, a kingdom's information and the kingdom list, and grants and
// revokes kingdom titles. These go out at once and take no lock.
//
// It streams the map too: the blocks the view wants are kept in a table
// (MapArea) so that a block is asked for at most once in 10 s, every wanted
// block goes out in one "nlm", the blocks on screen are subscribed to with
// "sma", and single tiles are asked for with "nlbp". Creating the manager
// registers the world answers' handlers; each login empties the table.
//
// Use: WorldManager::getInstance()->doGetMarchQueues(). Requests on the GL
// thread; the manager is made once on first call from any thread.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Data/World/TileMapBookmark.h"
#include "Data/World/WorldPoint.h"
#include "Logic/World/MapArea.h"
#include "base/RefCounted.h"
#include "core/Notice.h"

class AllianceWarData;
class MapViewArea;
class MarchQueue;
class ResponseHandler;
class TileData;
namespace engine {
class Widget;
}  // namespace engine

class WorldManager : public engine::RefCounted {
public:
    // Posted after a recall's answer, after "ui_march_queues_updated".
    static constexpr const char* kMarchQueueRecallUpdated = "ui_march_queue_recall_updated";
    // Posted (the answer as object) when the list or a recall is refused.
    static constexpr const char* kMarchQueuesError = "ui_march_queues_error";

    using Registration = std::pair<std::string, std::shared_ptr<ResponseHandler>>;

    // The process-wide manager; null only when it could not be allocated.
    static WorldManager* getInstance();

    WorldManager(const WorldManager&) = delete;
    WorldManager& operator=(const WorldManager&) = delete;
    // Removes the registrations of init and the login observer.
    ~WorldManager() override;

    void init();
    // The answer codes and handlers, in registration order.
    static std::vector<Registration> registrations();

    // "mc" with {"queueid"}; changes nothing locally.
    void doMarchComplete(int queueId);
    // "rt" with {"queueid"}.
    void doMarchRecall(int queueId);
    void doMarchRecall(const MarchQueue& march);
    // "gmq" with no parameters.
    void doGetMarchQueues();

    // "gumf" with no parameters.
    void doGetUserMapFavorite();
    // "aumf" with {"map_favorite": the bookmark's wire form}; the event names
    // the source.
    void doAddUserMapFavorite(const TileMapBookmark& bookmark, TileMapBookmark::Source source);
    // "uumf" with {"map_favorite"}; the event's source is "edit".
    void doUpdateUserMapFavorite(const TileMapBookmark& bookmark);
    // "rumf" with {"id": the tile id, 64-bit}; the event's source is "remove".
    void doRemoveUserMapFavorite(int64_t bookmarkId);
    // "gki" with {"server_id"}; the information comes as the push "pkwi".
    void doGetKingdomInfo(int serverId);
    // "skt" with {"server_id", "target_uid", "kingdom_title"}.
    void doSetKingdomTitle(int serverId, const std::string& targetUserId, int title);
    // "ukt" with {"server_id", "target_uid"}.
    void doUnSetKingdomTitle(int serverId, const std::string& targetUserId);
    // "gsl" with no parameters.
    void doGetServerList();

    // Marches that carry troops, the monster attacks, the recall by tile and
    // the city move. A troop march takes the player's idle march queue and
    // sends "m" with {"queueid", "march_type", its extra key, "endX", "endY",
    // "to_server", "general", "march_content"}; it returns the queue id, or 0
    // when nothing went out. Without an idle queue it posts
    // "ui_error_message" with {"icon": "icon_tip0", "text": "W101001"}; a
    // failing check posts its own text the same way. The troops are read from
    // one widget per soldier kind (its data index the soldier id, its text
    // field "TextField_21" the count typed, thousand separators allowed): a
    // count that is not a whole number of at least 1, or a kind the player
    // does not have, is left out, and a count above the soldiers at home is
    // cut to them. No troop left: nothing goes out, no message.
    using TroopWidgets = std::vector<engine::Widget*>;
    // To the tile, of the kind a march of the player there has; 0 without a
    // tile.
    int doMarch(const std::shared_ptr<TileData>& tile, const TroopWidgets& troops, bool withHero);
    // To a per-server tile, its coordinates truncated toward zero; 0 for a
    // coordinate that is no finite number within the int range.
    int doMarch(const WorldPoint& tile, const TroopWidgets& troops, bool withHero);
    // To camp on (x, y) of the server: march kind 1.
    int doMarch(int x, int y, int serverId, const TroopWidgets& troops, bool withHero);
    // The start of a rally on a city (kind 16) or the kingdom city (33), with
    // "rally_time_index"; 0 without a message for any other tile.
    int doTeamAttack(const std::shared_ptr<TileData>& tile, int rallyTimeIndex, const TroopWidgets& troops,
                     bool withHero);
    // Joining a rally, with "warid": kind 32 toward the kingdom city (256,
    // 512), else 15; a team rally is joined at its leader's city.
    int doJoinTeamAttack(const std::shared_ptr<AllianceWarData>& war, const TroopWidgets& troops, bool withHero);
    // Reinforcing a team defence, with "warid", at the war's end point: kind
    // 39 in the kingdom city's sprite zone, else 11.
    int doReinforceTeamDefense(const std::shared_ptr<AllianceWarData>& war, const TroopWidgets& troops,
                               bool withHero);
    // Reinforcing the player at (x, y) of the server; the user id is not sent.
    int doReinforce(const std::string& userId, int x, int y, int serverId, const TroopWidgets& troops,
                    bool withHero);
    // One round on the monster of the tile ("attack_monster_round" 1), or a
    // full attack (-1): "m" with the hero and no troops. A tile not loaded or
    // not a monster posts "ui_world_monster_not_exists" and sends nothing.
    void doAttackMonster(int64_t tileId);
    void doFullAttackMonster(int64_t tileId);
    // "rt" for the player's march staying at the per-server tile; nothing
    // when none is.
    void doMarchRecall(const WorldPoint& tile);
    // "mm" with {"x", "y", "server_id", "itemid", "purchase"}.
    void doMoveCity(int x, int y, int serverId, int itemId, bool purchase);

    // Map areas: the blocks of the map asked for and subscribed to, and the
    // notices of the map and march answers.
    // Posted (the answer as object) after a march started; also the name
    // of its info and sound events.
    static constexpr const char* kMarchOk = "ui_march_ok";
    // Posted after a march started, without object.
    static constexpr const char* kAllianceWarMembersUpdated = "ui_alliance_war_members_updated";
    // Queued (the whole answer as payload) after map data was stored.
    static constexpr const char* kMapDataUpdate = "world_map_data_update";
    // Queued (the whole answer as payload) after single tiles were stored.
    static constexpr const char* kMapTilesUpdate = "world_map_tiles_update";

    using MapAreaMap = MapArea::Table;
    // Observes "loading_user_login_ok" with onUserLogin, once however often
    // it is called.
    void start();
    // Empties the table: after a login every block is asked for again.
    void onUserLogin(const engine::Notice& object);
    // "nlm" at once for the 3 x 3 blocks around the per-server tile (nine
    // entries, duplicates at the grid's low edges kept); every record of the
    // table then counts as sent now.
    void doGetMapData(const WorldPoint& tile);
    // Enters the view block as wanted; a block whose minimum corner lies
    // outside 0..50688 x 0..101376 is ignored.
    void addMapAreaRequest(const MapViewArea& area);
    // Forgets a wanted block not sent yet; a sent one stays until it expires.
    void removeMapAreaRequest(const MapViewArea& area);
    bool hasMapArea(const MapViewArea& area) const;
    bool isMapAreaRequested(const MapViewArea& area) const;
    // One "nlm" with every wanted block not sent yet; nothing when none.
    void asyncSend();
    // "sma" with each distinct block of the set once; nothing for none. The
    // table is not touched.
    void doSubscribeMapAreas(const MapAreaMap& areas);
    // "nlbp" with the tiles' ids (64-bit) in order; nothing for none.
    void doGetMapTiles(const std::vector<WorldPoint>& tiles);
    // A copy of the table.
    MapAreaMap getMapAreas() const;

private:
    WorldManager() = default;
    // The troop march's common steps from the idle queue on.
    static int sendTroopMarch(int marchType, const char* extraKey, int extraValue, int x, int y, int serverId,
                              const TroopWidgets& troops, bool withHero);
    static void sendMonsterAttack(int64_t tileId, int round);

    std::vector<std::string> registeredCodes_;
    bool observesLogin_ = false;

    // Map areas.
    MapAreaMap mapAreas = MapAreaMap(10);
    mutable std::recursive_mutex mutex;
};

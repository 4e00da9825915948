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
// Use: WorldManager::getInstance()->doGetMarchQueues(). Requests on the GL
// thread; the manager is made once on first call from any thread.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Data/World/TileMapBookmark.h"

class MarchQueue;
class ResponseHandler;

class WorldManager {
public:
    // Posted after the player's marches changed.
    static constexpr const char* kMarchQueuesUpdated = "ui_march_queues_updated";
    // Posted after a recall's answer, after kMarchQueuesUpdated.
    static constexpr const char* kMarchQueueRecallUpdated = "ui_march_queue_recall_updated";
    // Posted (the answer as object) when the list or a recall is refused.
    static constexpr const char* kMarchQueuesError = "ui_march_queues_error";

    using Registration = std::pair<std::string, std::shared_ptr<ResponseHandler>>;

    // The process-wide manager; null only when it could not be allocated.
    static WorldManager* getInstance();

    WorldManager(const WorldManager&) = delete;
    WorldManager& operator=(const WorldManager&) = delete;
    // Removes the registrations of init.
    ~WorldManager();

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

private:
    WorldManager() = default;
    static void initInstance();

    std::vector<std::string> registeredCodes_;
};

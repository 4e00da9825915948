/*
 * Sends the march, bookmark and kingdom requests and ties the world's answer codes to their
 * handlers. Each request defined here ends in the local send function and returns nothing to its
 * caller; what comes of it arrives later, by code, at a handler that init registered. Bookmark
 * changes take one extra step, which logs them as an event. The codes noted by init are the ones
 * the destructor removes, so both work from the same list.
 */
#include "Logic/World/WorldManager.h"

#include <new>

#include "Constants/LoadingConstants.h"
#include "Data/World/MarchQueue.h"
#include "Logic/World/Handler/AddUserMapFavoriteHandler.h"
#include "Logic/World/Handler/BattleInfoHandler.h"
#include "Logic/World/Handler/GetMarchQueuesHandler.h"
#include "Logic/World/Handler/GetServerListHandler.h"
#include "Logic/World/Handler/GetUserMapFavoriteHandler.h"
#include "Logic/World/Handler/MapDataHandler.h"
#include "Logic/World/Handler/MapTilesHandler.h"
#include "Logic/World/Handler/MarchCompleteHandler.h"
#include "Logic/World/Handler/MarchHandler.h"
#include "Logic/World/Handler/MarchRecallHandler.h"
#include "Logic/World/Handler/MoveCityHandler.h"
#include "Logic/World/Handler/NearLandMultiHandler.h"
#include "Logic/World/Handler/PushBattleAnimationHandler.h"
#include "Logic/World/Handler/PushKingdomInfoHandler.h"
#include "Logic/World/Handler/PushMapMarchQueueHandler.h"
#include "Logic/World/Handler/PushMarchUpdateHandler.h"
#include "Logic/World/Handler/PushMoveCityHandler.h"
#include "Logic/World/Handler/RemoveUserMapFavoriteHandler.h"
#include "Logic/World/Handler/SetKingdomTitleHandler.h"
#include "Logic/World/Handler/SetUserMapFavoriteHandler.h"
#include "Logic/World/Handler/SubscribeMapAreaHandler.h"
#include "Logic/World/Handler/UnSetKingdomTitleHandler.h"
#include "Logic/World/Handler/UpdateUserMapFavoriteHandler.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "core/ProcessInstance.h"

namespace {
// Without a client the request is dropped and the caller is not told.
void send(const std::string& command, const engine::ValueMap& params) {
    if (SFSClient* client = SFSClient::getInstance()) client->send(SFSExtensionRequest(command, params, false));
}

// The analytics name of a bookmark change's source.
const char* sourceName(TileMapBookmark::Source source) {
    switch (source) {
        case TileMapBookmark::SourceMail: return "mail";
        case TileMapBookmark::SourceEdit: return "edit";
        case TileMapBookmark::SourceAdd: return "add";
        case TileMapBookmark::SourceRemove: return "remove";
        // A source without a case above is logged as none, so a new one needs its own case to be
        // told apart.
        default: return "none";
    }
}

// Sends a bookmark change, then logs it with its source; the request itself
// carries no source.
void sendBookmarkChange(const std::string& command, engine::ValueMap params, TileMapBookmark::Source source) {
    // The order matters: params is this function's own copy, and the request is built from it
    // before the source is added. Swapped, the source key would go to the server too.
    send(command, params);
    params["source"] = sourceName(source);
    // The event does not depend on the request: it is logged even when send found no client.
    if (VUVIVO* sdk = VUVIVO::getInstance()) sdk->logGameEvent("sumf", params, "", "", "");
}
}  // namespace

// A failed allocation gives null instead of an exception, so callers have to be ready for null.
// The reset step clears observesLogin_ on the manager that is held, because a stale true would
// make the destructor remove an observer that is no longer there.
WorldManager* WorldManager::getInstance() {
    // The engine's reset drops the login observer: start() adds it again.
    return engine::process_instance::once<WorldManager>([] { return new (std::nothrow) WorldManager(); },
                                                        [](WorldManager& held) { held.observesLogin_ = false; });
}

// Pairs each answer code with its handler's shared instance. A code can differ from the request's
// command: skt is answered under eskt, while rumf and uumf are answered under their own names. An
// entry added here is picked up by init and, through the noted codes, by the destructor.
std::vector<WorldManager::Registration> WorldManager::registrations() {
    // In the order of the world's answer codes.
    return {
        {"enl", MapDataHandler::getInstance()},
        {"enlbp", MapTilesHandler::getInstance()},
        {"em", MarchHandler::getInstance()},
        {"emc", MarchCompleteHandler::getInstance()},
        {"pbi", BattleInfoHandler::getInstance()},
        {"ert", MarchRecallHandler::getInstance()},
        {"emm", MoveCityHandler::getInstance()},
        {"enlm", NearLandMultiHandler::getInstance()},
        {"esma", SubscribeMapAreaHandler::getInstance()},
        {"egumf", GetUserMapFavoriteHandler::getInstance()},
        {"esumf", SetUserMapFavoriteHandler::getInstance()},
        {"pmc", PushMoveCityHandler::getInstance()},
        {"pmu", PushMarchUpdateHandler::getInstance()},
        {"pba", PushBattleAnimationHandler::getInstance()},
        {"pkwi", PushKingdomInfoHandler::getInstance()},
        {"eskt", SetKingdomTitleHandler::getInstance()},
        {"eukt", UnSetKingdomTitleHandler::getInstance()},
        {"egsl", GetServerListHandler::getInstance()},
        {"aumf", AddUserMapFavoriteHandler::getInstance()},
        {"rumf", RemoveUserMapFavoriteHandler::getInstance()},
        {"uumf", UpdateUserMapFavoriteHandler::getInstance()},
        {"pmmq", PushMapMarchQueueHandler::getInstance()},
        {"egmq", GetMarchQueuesHandler::getInstance()},
    };
}

// Without a registry this returns with nothing registered and nothing noted, which leaves the
// destructor no codes to remove.
void WorldManager::init() {
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (registry == nullptr) return;
    for (const Registration& registration : registrations()) {
        registry->addHandler(registration.first, registration.second);
        // Noted together with the registration: a code missing from this list would stay
        // registered after the manager is gone.
        registeredCodes_.push_back(registration.first);
    }
}

WorldManager::~WorldManager() {
    // At process end the notification center may be gone before the manager, so that is asked
    // before its instance is used.
    if (observesLogin_ && !engine::NotificationCenter::isInstanceGone()) {
        engine::NotificationCenter::getInstance().removeObserver(this, LOADING_USER_LOGIN_OK);
    }
    // Looked up afresh, not kept from init; if there is none, the cleanup ends here.
    ExtensionHandler* registry = ExtensionHandler::getInstance();
    if (registry == nullptr) return;
    for (const std::string& code : registeredCodes_) registry->removeHandler(code);
}

void WorldManager::doMarchComplete(int queueId) { send("mc", {{"queueid", queueId}}); }

void WorldManager::doMarchRecall(int queueId) { send("rt", {{"queueid", queueId}}); }

// Only the id is taken from the march, so the record need not outlive the call.
void WorldManager::doMarchRecall(const MarchQueue& march) { doMarchRecall(march.getId()); }

void WorldManager::doGetMarchQueues() { send("gmq", engine::ValueMap()); }

void WorldManager::doGetUserMapFavorite() { send("gumf", engine::ValueMap()); }

void WorldManager::doAddUserMapFavorite(const TileMapBookmark& bookmark, TileMapBookmark::Source source) {
    sendBookmarkChange("aumf", {{"map_favorite", bookmark.toValueMap()}}, source);
}

// Changes nothing in the store. The answer's handler confirms or undoes the update pending there,
// so the store has to learn of the edit separately.
void WorldManager::doUpdateUserMapFavorite(const TileMapBookmark& bookmark) {
    sendBookmarkChange("uumf", {{"map_favorite", bookmark.toValueMap()}}, TileMapBookmark::SourceEdit);
}

void WorldManager::doRemoveUserMapFavorite(int64_t bookmarkId) {
    // int64_t is long on some platforms and long long on others; the cast hands over the same
    // 64-bit type on both.
    sendBookmarkChange("rumf", {{"id", static_cast<long long>(bookmarkId)}}, TileMapBookmark::SourceRemove);
}

// The war data is in the store once the push has been handled, not when this call returns.
void WorldManager::doGetKingdomInfo(int serverId) { send("gki", {{"server_id", serverId}}); }

// The title number goes out as given, without a range check. The titles held locally change when
// the answer's list arrives, not here.
void WorldManager::doSetKingdomTitle(int serverId, const std::string& targetUserId, int title) {
    send("skt", {{"server_id", serverId}, {"target_uid", targetUserId}, {"kingdom_title", title}});
}

// Carries no title number: the kingdom and the user alone say what is revoked.
void WorldManager::doUnSetKingdomTitle(int serverId, const std::string& targetUserId) {
    send("ukt", {{"server_id", serverId}, {"target_uid", targetUserId}});
}

void WorldManager::doGetServerList() { send("gsl", engine::ValueMap()); }

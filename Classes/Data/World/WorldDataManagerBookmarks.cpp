// The bookmark part of the world data store.
#include <algorithm>
#include <utility>

#include "Config/MapUtils.h"
#include "Constants/CommonUtils.h"
#include "Constants/GuardedStep.h"
#include "Constants/ValueMapUtils.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/SFSClient.h"

namespace {
constexpr const char* kOwner = "WorldDataManager";

// Whether the request went out: one dropped for want of a connection gets no
// answer, so its change waits for none.
template <typename Send>
bool sentRequest(const char* command, Send&& send) {
    // Opened ahead of the send, because the list of commands is read from this scope afterwards.
    // Without a WorldManager the send is skipped.
    SentRequestsScope scope;
    if (WorldManager* world = WorldManager::getInstance()) send(*world);
    const std::vector<std::string>& sent = scope.commands();
    return std::find(sent.begin(), sent.end(), command) != sent.end();
}
}  // namespace

const WorldDataManager::TileMapBookmarks& WorldDataManager::getTileMapBookmarks() const {
    std::lock_guard<std::recursive_mutex> lock(bookmarkMutex_);
    return tileMapBookmarks_;
}

std::shared_ptr<TileMapBookmark> WorldDataManager::getTileMapBookmark(int64_t tileId) const {
    // The pointer is copied out under the lock, so the caller's record outlives a later removal
    // from the store. It stays null when the id is not found.
    std::shared_ptr<TileMapBookmark> found;
    run_locked(kOwner, bookmarkMutex_, [&] {
        const auto entry = tileMapBookmarks_.find(tileId);
        if (entry != tileMapBookmarks_.end()) found = entry->second;
    });
    return found;
}

void WorldDataManager::storeTileMapBookmark(const std::shared_ptr<TileMapBookmark>& bookmark) {
    // emplace leaves an existing entry alone, so the record that screens already hold remains the
    // stored one.
    run_locked(kOwner, bookmarkMutex_, [&] { tileMapBookmarks_.emplace(bookmark->getId(), bookmark); });
}

void WorldDataManager::addTileMapBookmarks(const engine::ValueMap& answer) {
    static const engine::ValueMap kNoMap;
    static const engine::ValueVector kNoList;
    const engine::ValueMap& favorite = try_get_value_map(answer, "map_favorite", kNoMap);
    forEachValueMapVector(try_get_value_vector(favorite, "bookmarks", kNoList), [&](const engine::ValueMap& entry) {
        // A missing key would read as 0 and place the bookmark on a wrong tile: an entry with just
        // x = 5 would land on (5, 0) of server 0. Such an entry is skipped and the rest go on.
        if (!valuemap_contains_key(entry, "x") || !valuemap_contains_key(entry, "y") ||
            !valuemap_contains_key(entry, "server_id")) {
            return;
        }
        // Worked out as fromValueMap does it, so the key and the record's own id agree.
        const int64_t tileId = TileMapBookmark::tileIdOf(try_get_int_value(entry, "x", 0),
                                                         try_get_int_value(entry, "y", 0),
                                                         try_get_int_value(entry, "server_id", 0));
        std::shared_ptr<TileMapBookmark> bookmark = getTileMapBookmark(tileId);
        if (!bookmark) bookmark = std::make_shared<TileMapBookmark>();
        bookmark->fromValueMap(entry);
        run_locked(kOwner, bookmarkMutex_, [&] {
            tileMapBookmarks_.emplace(tileId, bookmark);
            // A copy by value, not the shared pointer: later local edits change the record in
            // place and must not alter what an undo returns to.
            answeredBookmarks_[tileId] = *bookmark;
        });
    });
}

void WorldDataManager::addTileMapBookmark(TileMapBookmark::Type type, const std::string& name, int serverId, int x,
                                          int y, int tileType, int tileHead, TileMapBookmark::Source source) {
    if (type == TileMapBookmark::None) return;
    WorldCrossServerController* servers = WorldCrossServerController::getInstance();
    if (servers == nullptr ||
        !servers->isTileValid(static_cast<float>(x), static_cast<float>(y), static_cast<float>(serverId))) {
        return;
    }
    const int64_t tileId = TileMapBookmark::tileIdOf(x, y, serverId);
    std::shared_ptr<TileMapBookmark> bookmark = getTileMapBookmark(tileId);
    if (!bookmark) bookmark = std::make_shared<TileMapBookmark>();
    // The new values are built on a copy, so the stored record still shows its old state while the
    // change is being noted.
    TileMapBookmark after = *bookmark;
    after.setId(tileId);
    after.setType(type);
    after.setServerId(serverId);
    after.setX(x);
    after.setY(y);
    after.setName(name);
    after.setCreatedAt(client_timestamp_seconds());
    after.setTileType(tileType);
    after.setTileHead(tileHead);
    // Must come before the record is overwritten, as the first change of a tile saves the stored
    // state as its fallback. With "Home" stored and "Mine" being added, the fallback is "Home"; in
    // the other order it would be "Mine" and a refusal would restore nothing.
    notePendingBookmarkChange(BookmarkChange::Add, tileId, &after, bookmark);
    *bookmark = after;
    storeTileMapBookmark(bookmark);
    // An unsent change stays applied locally but leaves the queue. Otherwise the next answer of
    // this kind would be matched to it instead of to the request it belongs to.
    if (!sentRequest("aumf", [&](WorldManager& world) { world.doAddUserMapFavorite(*bookmark, source); })) {
        forgetLastPendingBookmarkChange();
    }
}

void WorldDataManager::addTileMapBookmark(const std::shared_ptr<TileMapBookmark>& bookmark,
                                          TileMapBookmark::Source source) {
    // The change is noted and stored before sending, so an answer finds its entry waiting. False
    // means a null bookmark, and nothing is sent.
    if (!keepTileMapBookmarkChange(BookmarkChange::Add, bookmark)) return;
    if (!sentRequest("aumf", [&](WorldManager& world) { world.doAddUserMapFavorite(*bookmark, source); })) {
        forgetLastPendingBookmarkChange();
    }
}

void WorldDataManager::updateTileMapBookmark(const std::shared_ptr<TileMapBookmark>& bookmark) {
    if (!keepTileMapBookmarkChange(BookmarkChange::Update, bookmark)) return;
    if (!sentRequest("uumf", [&](WorldManager& world) { world.doUpdateUserMapFavorite(*bookmark); })) {
        forgetLastPendingBookmarkChange();
    }
}

bool WorldDataManager::keepTileMapBookmarkChange(BookmarkChange change,
                                                 const std::shared_ptr<TileMapBookmark>& bookmark) {
    if (!bookmark) return false;
    // A stored record under the id stays: the caller changed it in place.
    const std::shared_ptr<TileMapBookmark> stored = getTileMapBookmark(bookmark->getId());
    // Remembers the record the store really holds, which may be another object than the one passed
    // in, so an undo can put back the one in use.
    notePendingBookmarkChange(change, bookmark->getId(), bookmark.get(), stored ? stored : bookmark);
    storeTileMapBookmark(bookmark);
    return true;
}

void WorldDataManager::removeTileMapBookmark(int64_t tileId) {
    // The record is looked up before the erase; an undo can then restore the same object rather
    // than a new one.
    notePendingBookmarkChange(BookmarkChange::Remove, tileId, nullptr, getTileMapBookmark(tileId));
    run_locked(kOwner, bookmarkMutex_, [&] { tileMapBookmarks_.erase(tileId); });
    if (!sentRequest("rumf", [&](WorldManager& world) { world.doRemoveUserMapFavorite(tileId); })) {
        forgetLastPendingBookmarkChange();
    }
}

void WorldDataManager::notePendingBookmarkChange(BookmarkChange change, int64_t tileId, const TileMapBookmark* after,
                                                 std::shared_ptr<TileMapBookmark> record) {
    run_locked(kOwner, bookmarkMutex_, [&] {
        // A tile the server has not described yet: what the store holds
        // before the change is the state to come back to.
        if (answeredBookmarks_.find(tileId) == answeredBookmarks_.end()) {
            const auto stored = tileMapBookmarks_.find(tileId);
            // An entry without a value means "known to have no bookmark", unlike no entry at all.
            // It is filled once, so a second unanswered change of the tile does not replace the
            // fallback with the first one's result.
            answeredBookmarks_[tileId] = stored != tileMapBookmarks_.end()
                                             ? std::optional<TileMapBookmark>(*stored->second)
                                             : std::nullopt;
        }
        PendingBookmarkChange pending{change, tileId, std::nullopt, std::move(record)};
        if (after != nullptr) pending.after = *after;
        pendingBookmarkChanges_.push_back(std::move(pending));
    });
}

void WorldDataManager::forgetLastPendingBookmarkChange() {
    run_locked(kOwner, bookmarkMutex_, [&] {
        // Takes the newest entry, so it is right only straight after the matching note, with no
        // other change noted in between.
        if (!pendingBookmarkChanges_.empty()) pendingBookmarkChanges_.pop_back();
    });
}

void WorldDataManager::confirmTileMapBookmarkChange(BookmarkChange change) {
    run_locked(kOwner, bookmarkMutex_, [&] {
        // An answer is known by its kind alone, not its tile, so matching relies on the sending
        // order. With Add 7, Remove 9 and Add 8 waiting, a confirmed Remove takes 9, and the next
        // confirmed Add takes 7. The store is not touched, since the change was applied when it
        // was made.
        for (auto it = pendingBookmarkChanges_.begin(); it != pendingBookmarkChanges_.end(); ++it) {
            if (it->change != change) continue;
            answeredBookmarks_[it->tileId] = it->after;
            // Erasing from a deque invalidates the iterator, so the loop has to end here.
            pendingBookmarkChanges_.erase(it);
            return;
        }
    });
}

// Say the server knows a name as A, and updates to B and then C are waiting. Refusing the first
// removes B's entry, finds C still waiting and keeps C. Refusing the second finds nothing waiting
// for the tile and returns the record to A.
void WorldDataManager::undoTileMapBookmarkChange(BookmarkChange change) {
    run_locked(kOwner, bookmarkMutex_, [&] {
        auto refused = pendingBookmarkChanges_.begin();
        while (refused != pendingBookmarkChanges_.end() && refused->change != change) ++refused;
        if (refused == pendingBookmarkChanges_.end()) return;
        // Copied because the erase below destroys the entry, while its tile and record are still
        // needed.
        const PendingBookmarkChange undone = *refused;
        pendingBookmarkChanges_.erase(refused);

        // The tile's latest change still waiting stands; else the server's word.
        std::optional<TileMapBookmark> target;
        // A flag of its own is needed: an empty target is also a valid result, when the latest
        // waiting change is a removal.
        bool known = false;
        // Searched from the newest end, so the first hit is the tile's latest change.
        for (auto it = pendingBookmarkChanges_.rbegin(); it != pendingBookmarkChanges_.rend(); ++it) {
            if (it->tileId != undone.tileId) continue;
            target = it->after;
            known = true;
            break;
        }
        if (!known) {
            const auto answered = answeredBookmarks_.find(undone.tileId);
            if (answered == answeredBookmarks_.end()) return;
            target = answered->second;
        }

        const auto stored = tileMapBookmarks_.find(undone.tileId);
        if (!target) {
            if (stored != tileMapBookmarks_.end()) tileMapBookmarks_.erase(stored);
            return;
        }
        // Written into the existing record, so those holding it see the restored values.
        if (stored != tileMapBookmarks_.end()) {
            *stored->second = *target;
            return;
        }
        // The tile's entry was gone, as after a refused removal. The remembered record returns
        // with its values reset; a new one is made when the change had none.
        std::shared_ptr<TileMapBookmark> record = undone.record ? undone.record : std::make_shared<TileMapBookmark>();
        *record = *target;
        tileMapBookmarks_.emplace(undone.tileId, record);
    });
}

void WorldDataManager::clearTileMapBookmarks() {
    // All three go under one lock, so no other thread sees waiting changes without the states they
    // fall back to. An answer that finds no waiting change of its kind afterwards does nothing.
    run_locked(kOwner, bookmarkMutex_, [&] {
        game::map::clear(tileMapBookmarks_);
        game::map::clear(answeredBookmarks_);
        game::map::clear(pendingBookmarkChanges_);
    });
}

#pragma once
// What the world's bookmark and kingdom-title answers share: the bookmark
// list merged into the world store on a true "flag", the pending change of
// the request confirmed or undone, and the titles of a known kingdom
// replaced. Posting and the info and sound events are those of every answer
// (Logic/Building/Handler/BuildingAnswer.h). GL thread.

#include <optional>
#include <string>

#include "Data/World/WorldDataManager.h"
#include "base/Value.h"

namespace world_answer {

// The answer to one of the player's bookmark changes: a true "flag" confirms
// the change and merges "map_favorite" (posting the notification when it is
// there); any other answer is a refusal, which undoes the change in the store.
// Without a change (a bookmark list the server sends of its own accord) the
// flag and the list are required and nothing is confirmed or undone; without
// flagRequired the list alone suffices.
void applyBookmarks(const engine::ValueMap& answer, const std::string& notification, bool flagRequired,
                    std::optional<WorldDataManager::BookmarkChange> change);
// A refused bookmark change: undone in the store.
void refuseBookmarkChange(WorldDataManager::BookmarkChange change);

// "kingdom_title_list" becomes the titles of the answer's "server_id" kingdom
// (the player's own without one); the notification follows. Nothing without
// the list or for a kingdom whose war data the store does not hold.
void applyKingdomTitles(const engine::ValueMap& answer, const std::string& notification);

}  // namespace world_answer

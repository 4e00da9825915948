/*
 * Turns bookmark and title answers into store changes followed by a notice. On both paths the
 * store is written before the post, so listeners read the new state, and an answer without its
 * list posts nothing. A pending bookmark change is settled before the list is looked for.
 */
#include "Logic/World/Handler/WorldAnswer.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Data/World/KingdomWarData.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

namespace world_answer {

void applyBookmarks(const engine::ValueMap& answer, const std::string& notification, bool flagRequired,
                    std::optional<WorldDataManager::BookmarkChange> change) {
    WorldDataManager* store = WorldDataManager::getInstance();
    if (store == nullptr) return;
    // A missing flag counts as false. When the flag is not required it is not read at all.
    const bool taken = !flagRequired || try_get_bool_value(answer, "flag", false);
    // Every answer to a change settles it: a refusal must not leave it waiting.
    if (change) {
        if (!taken) {
            store->undoTileMapBookmarkChange(*change);
            return;
        }
        // Confirmed first, so that the merged list is the server's last word.
        store->confirmTileMapBookmarkChange(*change);
    }
    // A confirmed change without a list ends here: it stays confirmed, but no notice goes out.
    if (!taken || !valuemap_contains_key(answer, "map_favorite")) return;
    store->addTileMapBookmarks(answer);
    building_answer::post(notification, answer);
}

void refuseBookmarkChange(WorldDataManager::BookmarkChange change) {
    if (WorldDataManager* store = WorldDataManager::getInstance()) store->undoTileMapBookmarkChange(change);
}

void applyKingdomTitles(const engine::ValueMap& answer, const std::string& notification) {
    if (!valuemap_contains_key(answer, "kingdom_title_list")) return;
    WorldDataManager* store = WorldDataManager::getInstance();
    GameUser* user = GameUser::getInstance();
    if (store == nullptr) return;
    // The kingdom used when the answer has no server_id; 0 without player state.
    const int ownKingdom = user != nullptr ? user->getWorldServerId() : 0;
    const int serverId = try_get_int_value(answer, "server_id", ownKingdom);
    const std::shared_ptr<KingdomWarData> kingdom = store->getKingdomWarData(serverId);
    if (!kingdom) return;
    kingdom->addTitles(answer);
    building_answer::post(notification, answer);
}

}  // namespace world_answer

/*
 * Walks the answer's list of bound accounts, hands each recognised one to the local data by its
 * login type, and flushes the user store after the walk.
 */
#include "Logic/Account/Handler/BoundAccounts.h"

#include <string>

#include "Constants/ValueMapUtils.h"
#include "Data/LocalDataManager.h"
#include "Logic/Account/LoginRequest.h"
#include "platform/UserStore.h"

void BoundAccounts::store(const engine::ValueMap& answer) {
    // This check is what makes the unchecked at() and asValueVector() below valid.
    if (!isValueVector(answer, "user_platform")) return;
    LocalDataManager* local = LocalDataManager::getInstance();
    if (!local) return;
    forEachValueMapVector(answer.at("user_platform").asValueVector(), [local](const engine::ValueMap& platform) {
        // An element without both fields, or with a refused id, names no account.
        if (!valuemap_contains_key(platform, "type")) return;
        const std::optional<std::string> found = try_get_name(platform, "platform_id");
        if (!found) return;
        const std::string& id = *found;
        // With two elements of the same type, the setter runs twice and the later element is
        // written last.
        switch (try_get_int_value(platform, "type", 0)) {
            case LoginRequest::LOGIN_TYPE_EMAIL:
                local->setUserBindedEmail(id);
                break;
            case LoginRequest::LOGIN_TYPE_FACEBOOK:
                local->setUserBindedFacebook(id);
                break;
            default:
                break;
        }
    });
    // Reached even when no element matched; a missing list or local data manager returns earlier.
    engine::UserStore::getInstance().flush();
}

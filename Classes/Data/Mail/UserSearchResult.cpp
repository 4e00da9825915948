/*
 * Fills a search result from one map of an answer. Each read names a default, so filling an object
 * again also resets the fields whose keys are missing.
 */
#include "Data/Mail/UserSearchResult.h"

#include "Constants/ValueMapUtils.h"

void UserSearchResult::fromValueMap(const engine::ValueMap& map) {
    nickname_ = try_get_string_value(map, "nickname", "");
    headlines_ = try_get_string_value(map, "headlines", "");
    userId_ = try_get_name_value(map, "user_id", "");
    serverId_ = try_get_int_value(map, "server_id", 0);
    allianceId_ = try_get_name_value(map, "alliance_id", "");
    allianceShortName_ = try_get_string_value(map, "alliance_shortname", "");
    head_ = try_get_int_value(map, "head", 0);
    level_ = try_get_int_value(map, "stronghold_lv", 0);
    power_ = try_get_longlong_value(map, "power", 0);
    kills_ = try_get_longlong_value(map, "kills", 0);
    // A missing invited_id or black_id reads as 0, which canInvited and canBlock take as no
    // invitation and not blocked.
    invitedId_ = try_get_int_value(map, "invited_id", 0);
    blackId_ = try_get_int_value(map, "black_id", 0);
}

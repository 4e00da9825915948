/*
 * Fills one ranking row from a server map, rewriting each field so that a reused row keeps nothing
 * of its former contents.
 */
#include "Data/Event/EventMemberScore.h"

#include "Constants/ValueMapUtils.h"

void EventMemberScore::fromValueMap(const engine::ValueMap& row) {
    nickname = try_get_string_value(row, "nickname", "");
    score = try_get_longlong_value(row, "score", 0);
    privilege = try_get_int_value(row, "privilege", 0);
    allianceId = try_get_string_value(row, "alliance_id", "");
    id = try_get_string_value(row, "id", "");
    worldServerId = try_get_int_value(row, "world_server_id", 0);
}

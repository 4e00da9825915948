/*
 * Fills one blacklist entry from its map, each field replaced on every reading.
 */
#include "Data/Alliance/AllianceUserBlackList.h"

#include "Constants/ValueMapUtils.h"

void AllianceUserBlackList::fromValueMap(const engine::ValueMap& map) {
    setId(try_get_int_value(map, "id", 0));
    setNickname(try_get_string_value(map, "nickname", ""));
    // The player's id is kept as text, apart from the entry's own numeric "id" above.
    setUserId(try_get_string_value(map, "user_id", ""));
    setServerId(try_get_int_value(map, "server_id", 0));
    setAllianceId(try_get_string_value(map, "alliance_id", ""));
    setAllianceShortName(try_get_string_value(map, "alliance_shortname", ""));
    setHead(try_get_int_value(map, "head", 0));
    setPower(try_get_longlong_value(map, "power", 0));
}

/*
 * Fills a blacklist entry from a server map through the virtual setters, overwriting what the
 * record held.
 */
#include "Data/Alliance/AllianceBlackList.h"

#include "Constants/ValueMapUtils.h"

void AllianceBlackList::fromValueMap(const engine::ValueMap& map) {
    setId(try_get_int_value(map, "id", 0));
    setAllianceId(try_get_string_value(map, "alliance_id", ""));
    setName(try_get_string_value(map, "name", ""));
    setShortName(try_get_string_value(map, "short_name", ""));
    setLeaderId(try_get_int_value(map, "leader", 0));
    setLeaderName(try_get_string_value(map, "leader_nickname", ""));
    // The flag arrives in three parts: banner1 is the shape, banner2 the colour, banner3 the icon.
    setFlagShape(try_get_int_value(map, "banner1", 0));
    setFlagColor(try_get_int_value(map, "banner2", 0));
    setFlagIcon(try_get_int_value(map, "banner3", 0));
}

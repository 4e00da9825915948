/*
 * Fills an applicant record from a server map through the virtual setters, so reading again
 * overwrites the whole record.
 */
#include "Data/Alliance/AllianceApplicant.h"

#include "Constants/ValueMapUtils.h"

void AllianceApplicant::fromValueMap(const engine::ValueMap& map) {
    setId(try_get_int_value(map, "id", 0));
    setUserId(try_get_string_value(map, "uid", ""));
    setHead(try_get_int_value(map, "head", 0));
    setNickname(try_get_string_value(map, "nickname", ""));
    setHeadlines(try_get_string_value(map, "headlines", ""));
    setPower(try_get_int_value(map, "power", 0));
    // Read as 64 bits, unlike power above.
    setKills(try_get_longlong_value(map, "kills", 0));
}

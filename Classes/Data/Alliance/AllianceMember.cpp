#include "Data/Alliance/AllianceMember.h"

#include "Constants/ValueMapUtils.h"

void AllianceMember::fromValueMap(const engine::ValueMap& map) {
    id_ = try_get_string_value(map, "id", "");
    head_ = try_get_int_value(map, "head", 0);
    privilege_ = try_get_int_value(map, "privilege", 0);
    nickname_ = try_get_string_value(map, "nickname", "");
    x_ = try_get_int_value(map, "x", 0);
    y_ = try_get_int_value(map, "y", 0);
    worldServerId_ = try_get_int_value(map, "world_server_id", 0);
    reinforce_ = try_get_int_value(map, "reinforce", 0);
    reinforceMax_ = try_get_int_value(map, "reinforce_max", 0);
}

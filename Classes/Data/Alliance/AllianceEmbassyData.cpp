/*
 * Rebuilds the embassy record from a received map, so each call replaces both totals and the troop
 * list.
 */
#include "Data/Alliance/AllianceEmbassyData.h"

#include <charconv>
#include <string>

#include "Constants/ValueMapUtils.h"

namespace {
// The troop type id of a "soldiers" key: decimal text, nothing else.
bool troopId(const std::string& key, int32_t& id) {
    const char* end = key.data() + key.size();
    const auto result = std::from_chars(key.data(), end, id);
    // Comparing ptr with end rejects partly numeric keys: "12a" stops at the "a". A number beyond
    // int32_t fails through ec.
    return !key.empty() && result.ec == std::errc() && result.ptr == end;
}
}  // namespace

void AllianceEmbassyData::fromValueMap(const engine::ValueMap& map) {
    reinforcement_ = try_get_int_value(map, "reinforcement", 0);
    reinforcementMax_ = try_get_int_value(map, "reinforcement_max", 0);
    soldiers_.clear();
    if (!isValueMap(map, "soldiers")) return;
    for (const auto& [key, value] : map.at("soldiers").asValueMap()) {
        AllianceEmbassySoldier soldier;
        // A rejected key skips only its own entry.
        if (!troopId(key, soldier.armId)) continue;
        soldier.count = try_get_int_value(map.at("soldiers").asValueMap(), key, 0);
        soldiers_.push_back(soldier);
    }
}

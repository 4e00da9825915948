/*
 * Fills one march of a war from its server map, adds up its troops, and sorts march types into
 * those on the way and those arrived. The page list leaves its records to the base class and adds
 * the war id.
 */
#include "Data/Alliance/AllianceWarDetail.h"

#include <algorithm>
#include <limits>

#include "Constants/ValueMapUtils.h"

void AllianceWarDetail::fromValueMap(const engine::ValueMap& map) {
    setId(try_get_int_value(map, "id", 0));
    setUserId(try_get_string_value(map, "uid", ""));
    setHead(try_get_int_value(map, "head", 0));
    setNickname(try_get_string_value(map, "nickname", ""));
    setCreateTime(try_get_longlong_value(map, "createtime", 0));
    setStartTime(try_get_longlong_value(map, "starttime", 0));
    setEndTime(try_get_longlong_value(map, "endtime", 0));
    setType(try_get_int_value(map, "march_type", 0));
    setQueueId(try_get_int_value(map, "queueid", 0));
    // Cleared before the early return, so a map without march content does not keep the previous
    // sum.
    setTotal(0);
    const auto content = map.find("march_content");
    if (content == map.end()) return;
    engine::ValueMap().swap(marchContent_);
    // A content that is no map holds no troops.
    marchContent_ = content->second.asValueMap();
    // Summed wide and held in 32 bits: a hostile count never wraps the total.
    int64_t total = 0;
    // Two counts of 2,000,000,000 sum to 4,000,000,000 here and are then held at 2,147,483,647.
    for (const auto& entry : marchContent_) total += entry.second.asInt();
    total = std::clamp<int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setTotal(static_cast<int>(total));
}

// Shares no type with isRallied; a type in neither set gives false from both.
bool AllianceWarDetail::isRalling() const { return type_ == 15 || type_ == 32 || type_ == 11; }

bool AllianceWarDetail::isRallied() const {
    return type_ == 16 || type_ == 33 || type_ == 17 || type_ == 34 || type_ == 21;
}

void AllianceWarDetailPageData::fromValueMap(const engine::ValueMap& answer) {
    PageScrollData<AllianceWarDetail>::fromValueMap(answer);
    setWarId(try_get_int_value(answer, "warid", 0));
}

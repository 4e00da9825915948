#pragma once
// One member's row in an event ranking. A plain value.
// Any thread: a plain value; no shared state.

#include <cstdint>
#include <string>

#include "base/Value.h"

struct EventMemberScore {
    std::string allianceId;
    std::string id;
    std::string nickname;
    int64_t score = 0;
    int privilege = 0;
    int worldServerId = 0;

    // Every field from its key, empty or 0 when absent.
    void fromValueMap(const engine::ValueMap& row);
};

#pragma once
// A kingdom title and the player it is granted to or taken from. A plain
// value, copied into every window that shows it; numbers 0 and texts empty
// until filled.
// Any thread: a plain value; no shared state.

#include <cstdint>
#include <string>

struct KingdomCityTitleInfo {
    // 0: no title.
    int32_t titleId = 0;
    int32_t titleOrder = 0;
    std::string titleIcon;
    // Text keys.
    std::string titleName;
    std::string titleDescription;
    // The kingdom whose title it is.
    int32_t serverId = 0;
    // The holder or the target.
    std::string userId;
    std::string nickname;
    std::string allianceId;
    std::string allianceName;
};

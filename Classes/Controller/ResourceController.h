#pragma once
// Stand-in for the resource controller: only the alliance rank icon name.

#include <string>

class ResourceController {
public:
    ResourceController() = delete;

    // "icon_rank_<rank>" for ranks 1 to 5, "icon_rank_1" otherwise.
    static std::string getAlliancePrivilegeIcon(int rank);
};

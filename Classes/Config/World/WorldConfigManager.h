#pragma once
// Stand-in for the world table manager: only the kingdom-war title lookup that
// alliance news read. The world tables' loads come with the world tables.

#include <memory>

#include "Config/World/KingdomWarTitleDesc.h"

class WorldConfigManager {
public:
    static WorldConfigManager* getInstance();

    // The title record, or null.
    std::shared_ptr<KingdomWarTitleDesc> getKingdomWarTitleDesc(int id) const;

private:
    WorldConfigManager() = default;
};

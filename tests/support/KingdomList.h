#pragma once
// Puts kingdoms on the world data store's kingdom list, as the server list
// answer does: each with its activate status (1 opened, 0 closed).
#include <initializer_list>
#include <utility>

#include "Data/World/WorldDataManager.h"
#include "base/Value.h"

namespace kingdom_list {

inline void list(std::initializer_list<std::pair<int, int>> kingdoms) {
    engine::ValueVector entries;
    for (const auto& kingdom : kingdoms) {
        entries.emplace_back(engine::ValueMap{{"id", kingdom.first}, {"activate_status", kingdom.second}});
    }
    WorldDataManager::getInstance()->addWorldServerData(engine::ValueMap{{"list", entries}});
}

// The store's reset: every kingdom off the list again.
inline void clear() { WorldDataManager::getInstance()->resetAllData(); }

}  // namespace kingdom_list

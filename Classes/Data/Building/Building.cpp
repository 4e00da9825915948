#include "Data/Building/Building.h"

#include <mutex>
#include <utility>

#include "core/Engine.h"

namespace {

std::map<int64_t, std::shared_ptr<Building>>& cityBuildings() {
    static std::map<int64_t, std::shared_ptr<Building>> buildings;
    static std::once_flag hooked;
    std::call_once(hooked, [] { engine::Engine::addResetHook([] { Building::clearBuildings(); }); });
    return buildings;
}

}  // namespace

bool Building::hasBuilding(int type) {
    for (const auto& entry : cityBuildings()) {
        const Building& building = *entry.second;
        if (building.getItemId() == type && building.getStatus() != kStatusGone) return true;
    }
    return false;
}

void Building::putBuilding(std::shared_ptr<Building> building) {
    if (!building) return;
    cityBuildings()[building->getId()] = std::move(building);
}

void Building::clearBuildings() { cityBuildings().clear(); }

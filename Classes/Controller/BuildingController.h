#pragma once
// The building controller. For now only the stronghold level that the service
// bridges read, taken from the city data store. GL thread.

#include <cstdint>

class BuildingController {
public:
    // The item id of the stronghold building.
    static constexpr int32_t kStrongholdItemId = 100000;

    // The process-wide instance, made once on first call from any thread;
    // null only when it could not be allocated.
    static BuildingController* getInstance();

    BuildingController(const BuildingController&) = delete;
    BuildingController& operator=(const BuildingController&) = delete;

    // The level of the player's stronghold; 0 when the player has none.
    int32_t getStrongholdLevel() const;

private:
    BuildingController() = default;
    static void initInstance();
};

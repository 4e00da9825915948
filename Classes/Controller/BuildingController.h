#pragma once
// The building controller. For now only the stronghold level that the service
// bridges read, kept here until the city's building data exists; every reset
// of the engine sets it back to 0.

#include <atomic>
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
    // Set from the player's buildings as the server reports them.
    void setStrongholdLevel(int32_t level);

private:
    BuildingController() = default;
    static void initInstance();

    std::atomic<int32_t> strongholdLevel_{0};
};

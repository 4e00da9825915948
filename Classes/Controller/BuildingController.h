#pragma once
// The building controller. For now only the stronghold level that the service
// bridges read, taken from the city data store. GL thread.

#include <cstdint>
#include <memory>

class Building;

class BuildingController {
public:
    // The item id of the stronghold building.
    static constexpr int32_t kStrongholdItemId = 100000;
    // The grave, and the stronghold level from which it opens.
    static constexpr int32_t kGraveItemId = 102800;
    static constexpr int32_t kGraveUnlockLevel = 15;

    // The process-wide instance, made once on first call from any thread;
    // null only when it could not be allocated.
    static BuildingController* getInstance();

    BuildingController(const BuildingController&) = delete;
    BuildingController& operator=(const BuildingController&) = delete;

    // The level of the player's stronghold; 0 when the player has none.
    int32_t getStrongholdLevel() const;
    // The grave opens from stronghold level 15.
    bool isGraveUnlock() const;
    // Whether the building's screen may open: false for none, and for the
    // grave while it is locked, after an alert that tells the player so.
    bool checkBeforeOpenBuilding(std::shared_ptr<Building> building);

    // The height in points of the HUD's top block, set by the HUD when it
    // lays out its profile block; 0 before.
    int getMainMenuTopHeight() const { return mainMenuTopHeight_; }
    void setMainMenuTopHeight(int height) { mainMenuTopHeight_ = height; }

private:
    BuildingController() = default;
    static void initInstance();

    int mainMenuTopHeight_ = 0;
};

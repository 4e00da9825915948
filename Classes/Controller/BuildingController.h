#pragma once
// The building controller. For now only the stronghold level that the service
// bridges read, taken from the city data store. GL thread.

#include <cstdint>
#include <memory>

#include <string>

class Building;
class BuildingQueue;
class BuildingShapeDesc;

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

    // ---- The city view's lookups (begin).
    // The height of the HUD's top block, which the city keeps free above it.
    int32_t getMainMenuTopHeight() const { return mainMenuTopHeight_; }
    void setMainMenuTopHeight(int32_t height) { mainMenuTopHeight_ = height; }
    // The picture name of the building at its level: its shape row's icon
    // when the type has one, else the description's picture; "" for none.
    std::string getBuildingImage(const Building& building) const;
    std::string getBuildingImage(const std::shared_ptr<Building>& building) const;
    // For a status of 1, 2, 3 or 5: the last available, busy builder queue
    // (queue-id order) that works on the building; null otherwise.
    std::shared_ptr<BuildingQueue> getBuildingQueue(const std::shared_ptr<Building>& building) const;
    std::shared_ptr<BuildingQueue> getBuildingQueue(const Building& building) const;
    // The shape row of the building's type, null when none.
    std::shared_ptr<BuildingShapeDesc> getBuildingShapeDesc(const Building& building) const;
    // Tip signs over buildings: the static sign's frame by type, whether it
    // shows now (the building id is not used), and the animated sign.
    std::string getBuildingTipImage(int32_t type) const;
    bool canShowBuildingTip(int32_t buildingId, int32_t type) const;
    std::string getBuildingTipArmature(int32_t type) const;
    std::string getBuildingTipAnimation(int32_t type) const;
    bool canShowBuildingTipArmature(int32_t type) const;
    // Opens the building screen of the highest-level building of the type.
    void showBuildingLayer(int32_t type);
    // ---- The city view's lookups (end).

private:
    BuildingController() = default;
    static void initInstance();

    int32_t mainMenuTopHeight_ = 0;
};

#pragma once
// The building controller: the stronghold level that the service bridges
// read, the checks that come before a building action (opening, demolition,
// the builder queue) and the stronghold level-up window, shown when the push
// "psl" has become "building_ui_stronghold_levelup". The refusals of the
// demolition and builder-queue checks show on the GL thread's next scheduler
// pass; their answer is false at once. GL thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Notice.h"

class Building;
class BuildingQueue;
class BuildingShapeDesc;
class GameMaterialData;
class GemData;
class ScienceConfig;
class ScienceDesc;
class TechData;

// One technology as the research and upgrade screens show it. The rows are
// the table store's (kept until exit); techData is empty when never researched.
struct ScienceInfoWrapper {
    int id = 0;
    int level = 0;
    int maxLevel = 0;
    ScienceDesc* desc = nullptr;
    ScienceConfig* config = nullptr;
    ScienceConfig* nextConfig = nullptr;
    std::shared_ptr<TechData> techData;
};

class BuildingController {
public:
    // The item id of the stronghold building.
    static constexpr int32_t kStrongholdItemId = 100000;
    // The grave, and the stronghold level from which it opens.
    static constexpr int32_t kGraveItemId = 102800;
    static constexpr int32_t kGraveUnlockLevel = 15;

    // The process-wide instance (core/ProcessInstance.h), made on first call from any thread;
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

    // False, after scheduling an alert, while the building still has work:
    // the academy with busy research, the only barracks with busy training or
    // with soldiers, the only hospital with busy healing, a hospital while
    // injured soldiers wait, the smithy with a busy forge queue.
    bool checkIfCanDestoryBuilding(int buildingId);
    // Busy queues of a kind: 2 research, 3 training, 4 healing, 6 forge; 0 otherwise.
    int busyQueuesCount(int kind) const;
    // True with an idle builder queue, or when no busy queue belongs to an
    // existing building; otherwise false after scheduling a confirmation that
    // names the building and offers the speed-up chooser.
    bool checkIfCanUseBuildingQueue();
    // True while the forge is free; otherwise false after a confirmation
    // ("142208" / "142209") that offers the forge queue's speed-up chooser.
    bool checkIfCanUseForgeQueue();
    // The technology's rows and the player's level: never researched, the
    // first level's row twice and level 0; maxLevel from the next row, else
    // the current one, else 1.
    ScienceInfoWrapper getScienceInfoWrapper(int techId) const;
    // The research screen on the technology's tab, nothing focused; nothing
    // for a technology without a description or without a main scene.
    void showTechResearchLayer(int techId);
    // The name key of the building's description; "" without either.
    std::string getBuildingName(int buildingId) const;
    // "map_city_NN" of the stronghold's map image for a level: 1 up to level
    // 1, 2 up to 4, 3 up to 9, 4 up to 14, 5 up to 20, 6 at 21; 1 above 21.
    static std::string getStrongholdImage(int level);
    // The player's forge materials and gems in display order: by type
    // ascending, higher colour first within a type, then by id; entries
    // without a table row last, by id.
    std::vector<std::shared_ptr<GameMaterialData>> getSortedMaterialData() const;
    std::vector<std::shared_ptr<GemData>> getSortedGemData() const;
    // The producing building type of resource type 1 to 5; 0 otherwise.
    static int getBuildingItemId(int resourceType);
    bool hasBuilding(int type) const;
    // The first building (by id) of the type and level; null when none.
    std::shared_ptr<Building> getBuilding(int type, int level) const;
    // The building's picture at a level: its shape's icon for the level, else
    // its description's building image; "" without either.
    static std::string getBuildingImage(const Building& building, int level);
    // The level-up window for the push's value map; nothing without one or
    // in an enforced tutorial step.
    void onBuildingUpdated(const engine::Notice& object);
    // The height in points of the HUD's top block, set by the HUD when it
    // lays out its profile block; 108 before.
    int getMainMenuTopHeight() const { return mainMenuTopHeight_; }
    void setMainMenuTopHeight(int height) { mainMenuTopHeight_ = height; }

    // ---- The city view's lookups (begin).
    // The picture the city shows for the building at its own level: the
    // icon of its type's lowest shape row, else (no row, or no icon for the
    // level) the description's picture; "" for none.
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
    // Opens the building screen of the player's highest-level building of
    // the type (a removed one never); nothing when there is none. Every
    // opening by type goes through here.
    void showBuildingLayer(int32_t type);
    // Opens the building's screen (the scene checks it first); nothing for
    // null or without a main scene.
    void showBuildingLayer(std::shared_ptr<Building> building);
    // ---- The city view's lookups (end).

    // Observes "building_ui_stronghold_levelup"; the top height starts at 108.
    // Run once by getInstance.
    void init();

private:
    BuildingController() = default;

    int mainMenuTopHeight_ = 108;
};

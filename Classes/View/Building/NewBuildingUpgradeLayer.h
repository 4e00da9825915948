#pragma once
// The requirements of a construction, an upgrade or a research.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <functional>

#include "View/TouchChainMiddleLayer.h"

class NewBuildingUpgradeLayer : public TouchChainMiddleLayer {
public:
    static NewBuildingUpgradeLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Sets the screen up to upgrade that building (its requirements are the
    // research and upgrade screens' own work, still to come).
    void updateUpgrade(int buildingId);
    // The upgrade command: BuildingManager::doUpgrade with the building, then,
    // with a main scene, this screen and the building screen close.
    void doUpgradeCommand();
    int getUpgradeBuildingId() const { return upgradeBuildingId; }

    // The refresh of the shown requirements; each fill sets and runs it.
    std::function<void()> doUpdateFunc = [] {};

protected:
    NewBuildingUpgradeLayer() = default;

    // The building to upgrade; 0 before updateUpgrade.
    int upgradeBuildingId = 0;
};

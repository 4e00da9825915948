#pragma once
// The frame every building screen shares, with the building's own child layer below it.
// Its constructor sets its whole initial state: create does not clear the
// storage first.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <memory>

#include "View/TouchChainMiddleLayer.h"

class Building;
class BuildingChildLayer;

class NewBuildingLayer : public TouchChainMiddleLayer {
public:
    static NewBuildingLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Shows a building: nothing for an empty pointer, nor for an opening call
    // (force false) while the screen already holds a child layer; otherwise it
    // keeps the building's id and type.
    void updateBuilding(std::shared_ptr<Building> building, bool force);

    // Below 1 until a building was shown.
    int getBuildingId() const { return buildingId; }
    int getBuildingType() const { return buildingType; }

protected:
    NewBuildingLayer();

    BuildingChildLayer* childLayer;
    int buildingId;
    int buildingType;
};

#include "View/Building/NewBuildingLayer.h"

#include "Data/Building/Building.h"

NewBuildingLayer* NewBuildingLayer::create() { return engine::initAutoreleased(new NewBuildingLayer()); }

NewBuildingLayer::NewBuildingLayer() : childLayer(nullptr), buildingId(0), buildingType(0) {}

bool NewBuildingLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewBuildingLayer::onClick(engine::Touch* /*touch*/) { return false; }

void NewBuildingLayer::updateBuilding(std::shared_ptr<Building> building, bool force) {
    if (!building) return;
    if (!force && childLayer != nullptr) return;
    buildingId = building->getId();
    buildingType = building->getItemId();
}

/*
 * Finds the child layer class for a building by a linear search through one constant table and
 * calls the creator in the matching row. Creation and the class name lookup share the same search,
 * while table hands out a copy of the rows. A new building type needs its row here and a larger
 * array size.
 */
#include "View/Building/BuildingChildLayerFactory.h"

#include <array>

#include "Data/Building/Building.h"
#include "View/Building/Alliance/BuildingTradeHallLayer.h"
#include "View/Building/Alliance/BuildingWarHallLayer.h"
#include "View/Building/BuildingChildLayer.h"
#include "View/Building/Casino/BuildingCasinoLayer.h"
#include "View/Building/Embassy/NewBuildingEmbassyLayer.h"
#include "View/Building/GoldStore/BuildingGoldStoreLayer.h"
#include "View/Building/Grave/NewBuildingGraveLayer.h"
#include "View/Building/Headquarters/BuildingHeadquartersLayer.h"
#include "View/Building/Barrack/NewBuildingBarrackLayer.h"
#include "View/Building/Hospital/NewBuildingHospitalLayer.h"
#include "View/Building/Wall/NewBuildingWallLayer.h"
#include "View/Building/NewBuildingAltarLayer.h"
#include "View/Building/NewBuildingHeroHallLayer.h"
#include "View/Building/NewBuildingProductionLayer.h"
#include "View/Building/NewBuildingWarehouseLayer.h"
#include "View/Building/NewIronSmith/BuildingIronSmithLayer.h"
#include "View/Building/Prison/NewBuildingPrisonLayer.h"
#include "View/Building/Research/BuildingAcademyLayer.h"
#include "View/Building/Tower/NewBuildingTowerLayer.h"
#include "base/Log.h"

namespace {

// Every type id with a child layer.
const std::array<BuildingChildLayerFactory::Row, 22>& rows() {
    // Built on the first call and kept until the program ends, so references and pointers to its
    // rows stay valid. The size is part of the type: one row too many does not compile, while one
    // too few leaves a last row with id 0 and no creator.
    static const std::array<BuildingChildLayerFactory::Row, 22> table = {{
        {100000, "BuildingHeadquartersLayer", &BuildingHeadquartersLayer::createChildLayer},
        {100100, "BuildingAcademyLayer", &BuildingAcademyLayer::createChildLayer},
        {100200, "NewBuildingWarehouseLayer", &NewBuildingWarehouseLayer::createChildLayer},
        {100300, "NewBuildingTowerLayer", &NewBuildingTowerLayer::createChildLayer},
        {100400, "NewBuildingBarrackLayer", &NewBuildingBarrackLayer::createChild},
        {100800, "NewBuildingHospitalLayer", &NewBuildingHospitalLayer::createChild},
        {100900, "NewBuildingProductionLayer", &NewBuildingProductionLayer::createChildLayer},  // gold
        {101000, "NewBuildingHeroHallLayer", &NewBuildingHeroHallLayer::createChildLayer},
        {101100, "NewBuildingEmbassyLayer", &NewBuildingEmbassyLayer::createChildLayer},
        {101200, "BuildingTradeHallLayer", &BuildingTradeHallLayer::createChildLayer},
        {101300, "BuildingWarHallLayer", &BuildingWarHallLayer::createChildLayer},
        {101400, "BuildingIronSmithLayer", &BuildingIronSmithLayer::createChildLayer},
        {101500, "NewBuildingPrisonLayer", &NewBuildingPrisonLayer::createChildLayer},
        {101600, "NewBuildingAltarLayer", &NewBuildingAltarLayer::createChildLayer},
        {101700, "NewBuildingWallLayer", &NewBuildingWallLayer::createChild},
        {101800, "NewBuildingProductionLayer", &NewBuildingProductionLayer::createChildLayer},  // food
        {101900, "NewBuildingProductionLayer", &NewBuildingProductionLayer::createChildLayer},  // iron
        {102000, "NewBuildingProductionLayer", &NewBuildingProductionLayer::createChildLayer},  // wood
        {102500, "NewBuildingProductionLayer", &NewBuildingProductionLayer::createChildLayer},  // stone
        {102700, "BuildingCasinoLayer", &BuildingCasinoLayer::createChildLayer},
        {102800, "NewBuildingGraveLayer", &NewBuildingGraveLayer::createChildLayer},
        {102900, "BuildingGoldStoreLayer", &BuildingGoldStoreLayer::createChildLayer},
    }};
    return table;
}

// The first match wins, so a second row with the same id would never be reached. The id must match
// exactly: 100400 finds the barracks row, 100401 finds nothing. The pointer leads into the static
// table and is not to be freed.
const BuildingChildLayerFactory::Row* findRow(int typeId) {
    for (const BuildingChildLayerFactory::Row& row : rows()) {
        if (row.typeId == typeId) return &row;
    }
    return nullptr;
}

}  // namespace

// The lookup goes by the item id, which is the type; the building's own id serves only the log
// line.
BuildingChildLayer* BuildingChildLayerFactory::getBuildingChildLayer(const std::shared_ptr<Building>& building) {
    if (building == nullptr) return nullptr;
    const Row* row = findRow(building->getItemId());
    // Returns quietly, because a type without a child layer is an ordinary case. Only a creator
    // that was called and gave nothing is logged below.
    if (row == nullptr || row->create == nullptr) return nullptr;
    BuildingChildLayer* layer = row->create();
    if (layer == nullptr) {
        ENGINE_LOG("BuildingChildLayerFactory: %s of building %d could not be made", row->className,
                   building->getId());
    }
    return layer;
}

// A copy, so a caller may sort or change it without disturbing the lookups. The class names in it
// still point to string literals, which outlive the copy.
std::vector<BuildingChildLayerFactory::Row> BuildingChildLayerFactory::table() {
    return std::vector<Row>(rows().begin(), rows().end());
}

// The name does not identify the type: 100900 and 102000 both give "NewBuildingProductionLayer".
// An unknown id gives an empty string, so the result can be used without a null test.
std::string BuildingChildLayerFactory::getClassName(int typeId) {
    const Row* row = findRow(typeId);
    return row != nullptr ? row->className : "";
}

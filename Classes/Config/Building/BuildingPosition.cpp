/*
 * Holds one city plot as read from its row, plus the id of the building now on it. Whether a plot
 * is in use is not read from that id: hasBuilding asks a function shared by all plots, which
 * setPlotInUseFunction installs. Until then every plot counts as free.
 */
#include "Config/Building/BuildingPosition.h"

#include <utility>

#include "Constants/ValueMapUtils.h"

namespace {
BuildingPosition::PlotInUseFunction& plotInUseFunction() {
    // Never destroyed: the lookups read it on any thread until the end.
    static auto* const function = new BuildingPosition::PlotInUseFunction();
    return *function;
}
}  // namespace

int BuildingPosition::getId() const { return _id; }
void BuildingPosition::setId(int id) { _id = id; }
int BuildingPosition::getTypePosition() const { return _typePosition; }
void BuildingPosition::setTypePosition(int typePosition) { _typePosition = typePosition; }
std::string BuildingPosition::getBuilding() const { return _building; }
void BuildingPosition::setBuilding(std::string building) { _building = std::move(building); }
// Returns a copy, so keep it in a variable before iterating: begin and end from two separate calls
// would belong to different vectors.
std::vector<int> BuildingPosition::getBuildings() const { return _buildings; }
void BuildingPosition::setBuildings(std::vector<int> buildings) { _buildings = std::move(buildings); }
int BuildingPosition::getLock() const { return _lock; }
void BuildingPosition::setLock(int lock) { _lock = lock; }
int BuildingPosition::getX() const { return _x; }
void BuildingPosition::setX(int x) { _x = x; }
int BuildingPosition::getY() const { return _y; }
void BuildingPosition::setY(int y) { _y = y; }
std::string BuildingPosition::getIcon() const { return _icon; }
void BuildingPosition::setIcon(std::string icon) { _icon = std::move(icon); }
int BuildingPosition::getBuildingId() const { return _buildingId; }
void BuildingPosition::setBuildingId(int buildingId) { _buildingId = buildingId; }
int BuildingPosition::getOutside() const { return _outside; }
void BuildingPosition::setOutside(int outside) { _outside = outside; }
std::string BuildingPosition::getConstruct() const { return _construct; }
void BuildingPosition::setConstruct(std::string construct) { _construct = std::move(construct); }
std::string BuildingPosition::getPositionSign() const { return _positionSign; }
void BuildingPosition::setPositionSign(std::string positionSign) { _positionSign = std::move(positionSign); }

void BuildingPosition::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setTypePosition(try_get_int_value(row, "type_position", 0));
    setBuilding(try_get_string_value(row, "building", ""));
    // A row without this column gives an open plot, since 0 is the value for closed.
    setLock(try_get_int_value(row, "lock", 1));
    setX(try_get_int_value(row, "position_x", 0));
    setY(try_get_int_value(row, "position_y", 0));
    setIcon(try_get_string_value(row, "icon_position", ""));
    setOutside(try_get_int_value(row, "outside", 0));
    setConstruct(try_get_string_value(row, "construct", ""));
    setPositionSign(try_get_string_value(row, "position_sign", ""));
    // A text "400|401" becomes the list 400, 401. An empty text skips the step, which on a new
    // record means an empty list.
    if (!_building.empty()) setBuildings(getIntVectorFromString(_building, "|"));
}

bool BuildingPosition::hasBuilding() const {
    const PlotInUseFunction& inUse = plotInUseFunction();
    // The function is tested first because calling an empty std::function throws. It gets the
    // plot's id, so setBuildingId has no direct effect on the answer.
    return inUse && inUse(_id);
}

// Replaces the function for all plots at once and without a lock, so install it while no other
// thread calls hasBuilding. It is kept until the program ends; whatever it captures by reference
// must live as long, or an empty function must be installed first.
void BuildingPosition::setPlotInUseFunction(PlotInUseFunction function) {
    plotInUseFunction() = std::move(function);
}

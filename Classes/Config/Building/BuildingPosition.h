#pragma once
// One row of the table "building_position_des": one plot of the city, with its
// place in the city picture, the building types allowed on it, its lock and
// how its building is drawn. A building's "pos" is the id of its plot.
// Any thread: a record is filled once by the table load's thread, then read on the GL thread.

#include "Constants/RowTable.h"
#include <functional>
#include <string>
#include <vector>

#include "base/Value.h"

// Final: records are freed through their own type, so no virtual destructor is needed.
class BuildingPosition final {
public:
    static constexpr const char* TABLE_NAME = "building_position_des";

    // Whether a standing building of the player (status not -1) has the plot;
    // the city's building data installs it.
    using PlotInUseFunction = std::function<bool(int plotId)>;

    BuildingPosition() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getTypePosition() const;
    virtual void setTypePosition(int typePosition);
    virtual std::string getBuilding() const;
    virtual void setBuilding(std::string building);
    virtual std::vector<int> getBuildings() const;
    virtual void setBuildings(std::vector<int> buildings);
    // 0: closed (nothing is built, no clicks, no level sign, no swaps).
    virtual int getLock() const;
    virtual void setLock(int lock);
    virtual int getX() const;
    virtual void setX(int x);
    virtual int getY() const;
    virtual void setY(int y);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);
    // The player's building standing on the plot, 0 when none (run-time state).
    virtual int getBuildingId() const;
    virtual void setBuildingId(int buildingId);
    // 1: outside the city wall.
    virtual int getOutside() const;
    virtual void setOutside(int outside);
    // The construction fence animation; empty: no fence.
    virtual std::string getConstruct() const;
    virtual void setConstruct(std::string construct);
    // "x;y" of the level sign from the building's centre and base.
    virtual std::string getPositionSign() const;
    virtual void setPositionSign(std::string positionSign);

    // Every attribute with its default ("lock" 1); the "building" ids joined by
    // "|" become the allowed types. The building id is left as it is.
    void fromValueMap(RowView row);

    // Whether one of the player's standing buildings has this plot; false
    // while no building data is installed.
    bool hasBuilding() const;

    // An empty function counts every plot as free.
    static void setPlotInUseFunction(PlotInUseFunction function);

private:
    int _id = 0;
    int _typePosition = 0;
    std::string _building;
    std::vector<int> _buildings;
    int _lock = 1;
    int _x = 0;
    int _y = 0;
    std::string _icon;
    int _buildingId = 0;
    int _outside = 0;
    std::string _construct;
    std::string _positionSign;
};

#pragma once
// One row of the table "building_shape_des": how the buildings of one type
// look in the city, a picture and an animation for each level 1 to 21.
// Any thread: a record is filled once by the table load's thread, then read on the GL thread.

#include "Constants/RowTable.h"
#include <map>
#include <string>

#include "base/Value.h"

// The picture of one level: its sprite frame name without ".png" (empty: none)
// and its place in the city.
struct BuildingShapeIconInfo {
    std::string name;
    int x = 0;
    int y = 0;
};

// The animation of one level (empty name: none) and its place on the building.
struct BuildingShapeAnimationInfo {
    std::string name;
    int x = 0;
    int y = 0;
};

using BuildingShapeIconMap = std::map<int, BuildingShapeIconInfo>;
using BuildingShapeAnimationMap = std::map<int, BuildingShapeAnimationInfo>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class BuildingShapeDesc final {
public:
    static constexpr const char* TABLE_NAME = "building_shape_des";
    static constexpr int MIN_LEVEL = 1;
    static constexpr int MAX_LEVEL = 21;
    // A place not given: nothing is drawn at it.
    static constexpr int NO_PLACE = 2147483647;

    BuildingShapeDesc() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getBuilding() const;
    virtual void setBuilding(std::string building);
    // The building type the shape belongs to ("building" as a number).
    virtual int getBuildingItemId() const;
    virtual void setBuildingItemId(int buildingItemId);
    virtual int getOrder() const;
    virtual void setOrder(int order);
    virtual const BuildingShapeIconMap& getIcons() const;
    virtual void setIcons(const BuildingShapeIconMap& icons);
    virtual const BuildingShapeAnimationMap& getAnimations() const;
    virtual void setAnimations(const BuildingShapeAnimationMap& animations);

    // "id", "building", "order", and "icon_<level>" and "animation<level>" for
    // the levels 1 to 21, each "name;x;y"; a text of fewer than three parts
    // keeps its name and gives NO_PLACE for both x and y.
    void fromValueMap(RowView row);

    // The info of the level, else that of the lowest level; with no level at
    // all an info with an empty name at NO_PLACE.
    const BuildingShapeIconInfo& getIconInfo(int level) const;
    const BuildingShapeAnimationInfo& getAnimationInfo(int level) const;

private:
    int _id = 0;
    std::string _building;
    int _buildingItemId = 0;
    int _order = 0;
    BuildingShapeIconMap _icons;
    BuildingShapeAnimationMap _animations;
};

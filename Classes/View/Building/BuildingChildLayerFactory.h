#pragma once
// Turns a building into a new child layer of its type's class, by the one
// table of type ids below (the five resource fields share one class). A type
// id outside the table has no child layer. The new layer is in the release
// pool: the caller adds it to the scene graph at once (the frame does).
//
// GL thread only.

#include <memory>
#include <string>
#include <vector>

class Building;
class BuildingChildLayer;

class BuildingChildLayerFactory {
public:
    using Creator = BuildingChildLayer* (*)();

    // One row: the type id, its class and that class's creator.
    struct Row {
        int typeId = 0;
        const char* className = nullptr;
        Creator create;
    };

    // Null for a null building, a type id outside the table, or a create that
    // fails.
    static BuildingChildLayer* getBuildingChildLayer(const std::shared_ptr<Building>& building);

    // The table, in type id order.
    static std::vector<Row> table();
    // The class name of the type's row; "" outside the table.
    static std::string getClassName(int typeId);
};

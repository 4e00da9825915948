#pragma once
// Base of the building checks: a building id, and the steps the checks share
// (finding the building and its level row, the resource and diamond tests, the
// highest level of a type, the idle builder). A check that finds no building
// or no row posts "building_not_exists" or "building_config_not_exists" and
// fails with an empty text; every other failure keeps its text for the caller.
// Validators live on their caller's stack; GL thread.

#include <memory>
#include <string>

#include "Logic/Validator/RequestValidator.h"

class Building;
class BuildingConfig;

class BuildingValidator : public RequestValidator {
public:
    ~BuildingValidator() override = default;

    virtual int getBuildingId() const;
    virtual void setBuildingId(int buildingId);

protected:
    BuildingValidator() = default;

    // The stored building of the id; null after posting "building_not_exists".
    std::shared_ptr<Building> findBuilding();
    // The building's current level row; null after posting "building_config_not_exists".
    std::shared_ptr<BuildingConfig> findRow(const Building& building);
    // Wood, iron, food, gold and stone against the row's costs ("W100005").
    bool hasResources(const BuildingConfig& row);
    // The city's diamonds against the price.
    bool hasDiamonds(double price, const std::string& text);
    // The top level of the type in the level table; 0 when none.
    static int highestLevel(int type);
    // Whether a builder is idle for a job of the duration.
    static bool hasIdleBuilder(int duration);
    // A level row's time in whole seconds.
    static int durationOf(double seconds);
    // Status 1, 2, 3 or 5: a builder job is in hand.
    static bool isBusyStatus(int status);

private:
    int buildingId_ = 0;
};

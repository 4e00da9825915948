/*
 * Holds the lookups and comparisons that the building checks combine in their validate(). The id
 * set by setBuildingId() must be in place first, since findBuilding() starts from it and findRow()
 * works on the building it returns. The two lookups report a miss by notification, while the
 * resource and diamond tests report through refuse().
 */
#include "Logic/Building/Validator/BuildingValidator.h"

#include "Config/Building/BuildingConfig.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Logic/Building/BuildingConstants.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"

int BuildingValidator::getBuildingId() const { return buildingId_; }
void BuildingValidator::setBuildingId(int buildingId) { buildingId_ = buildingId; }

// A missing data manager is treated like an unknown id. The quiet flag silences only the log line,
// and the notification is posted either way.
std::shared_ptr<Building> BuildingValidator::findBuilding() {
    BuildingDataManager* store = BuildingDataManager::getInstance();
    std::shared_ptr<Building> building = store != nullptr ? store->getBuilding(buildingId_) : nullptr;
    if (building) return building;
    if (!isQuiet()) engine::Log::info("building not exists %d", buildingId_);
    engine::ValueMap notice{{"buildingId", buildingId_}};
    engine::NotificationCenter::getInstance().postNotification(BUILDING_NOT_EXISTS, &notice);
    return nullptr;
}

std::shared_ptr<BuildingConfig> BuildingValidator::findRow(const Building& building) {
    std::shared_ptr<BuildingConfig> row = building.getBuildingConfig();
    if (row) return row;
    if (!isQuiet()) engine::Log::info("building config not exists %d %d", building.getItemId(), building.getLevel());
    engine::ValueMap notice{{"type", building.getItemId()}, {"level", building.getLevel()}};
    engine::NotificationCenter::getInstance().postNotification(BUILDING_CONFIG_NOT_EXISTS, &notice);
    return nullptr;
}

// Amounts and costs are matched by index, so both arrays must keep the same order. An amount equal
// to its cost passes: 500 wood covers a cost of 500, 499 does not. The first shortfall ends the
// loop, and a missing user or city is refused with the same text.
bool BuildingValidator::hasResources(const BuildingConfig& row) {
    const GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> city = user != nullptr ? user->getVillage() : nullptr;
    if (!city) return refuse("W100005");
    const double amounts[] = {city->getWood(), city->getIron(), city->getFood(), city->getGold(), city->getStone()};
    const int costs[] = {row.getWood(), row.getIron(), row.getFood(), row.getGold(), row.getStone()};
    for (int i = 0; i < 5; ++i) {
        if (amounts[i] < static_cast<double>(costs[i])) return refuse("W100005");
    }
    return true;
}

bool BuildingValidator::hasDiamonds(double price, const std::string& text) {
    const GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> city = user != nullptr ? user->getVillage() : nullptr;
    // A price that is not a number is never paid.
    if (!city || !(city->getDiamond() >= price)) return refuse(text);
    return true;
}

// Scans the whole level table, skipping null rows. Rows for levels 1, 2 and 3 of the type give 3,
// whatever order they are stored in.
int BuildingValidator::highestLevel(int type) {
    int highest = 0;
    for (const auto& entry : BuildingConfig::getBuildingConfigs()) {
        if (entry.second && entry.second->getType() == type && entry.second->getLevel() > highest) {
            highest = entry.second->getLevel();
        }
    }
    return highest;
}

bool BuildingValidator::hasIdleBuilder(int duration) {
    BuildingDataManager* store = BuildingDataManager::getInstance();
    return store != nullptr && store->getIdleBuildingQueue(duration) != nullptr;
}

// Drops the fraction, so 90.7 gives 90. Zero, negative and not-a-number input gives 0, and large
// values are capped at the int maximum, because casting a double outside the int range is
// undefined.
int BuildingValidator::durationOf(double seconds) {
    if (!(seconds > 0)) return 0;
    if (seconds >= 2147483647.0) return 2147483647;
    return static_cast<int>(seconds);
}

bool BuildingValidator::isBusyStatus(int status) { return status == 1 || status == 2 || status == 3 || status == 5; }

#include "Data/Building/Building.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/Building/BuildingPosition.h"
#include "Constants/CommonUtils.h"
#include "Constants/ConfigUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Effect/EffectDataManager.h"
#include "Logic/Building/Validator/BuildingUpgradeValidator.h"
#include "base/Log.h"

namespace {

constexpr int kEffectTrainingMax = 3010;
constexpr int kEffectHealingMax = 2061;
constexpr int kEffectReinforceValue = 2111;
constexpr int kEffectReinforcePercent = 2110;
constexpr int kEffectMarchingPercent = 2041;

using BuildingMap = BuildingDataManager::BuildingMap;

// A copy of the store's map: the walk is not disturbed by records added meanwhile.
BuildingMap buildingsCopy() {
    BuildingDataManager* store = BuildingDataManager::getInstance();
    return store != nullptr ? store->getBuildings() : BuildingMap();
}

const BuildingMap& liveBuildings() {
    static const BuildingMap none;
    BuildingDataManager* store = BuildingDataManager::getInstance();
    return store != nullptr ? store->getBuildings() : none;
}

bool exists(const std::shared_ptr<Building>& building) {
    return building && building->getStatus() != Building::STATUS_GONE;
}

std::shared_ptr<BuildingPosition> lotOf(int pos) {
    if (pos <= 0) return nullptr;
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    return tables != nullptr ? tables->getBuildingPosition(pos) : nullptr;
}

// Toward zero, held inside 32 bits; NaN gives 0.
int truncated(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// A level parameter as a value converts a text: its leading integer, 0 when none.
int paraValue(const std::string& text) { return engine::Value(text).asInt(); }

int totalPara(int type, bool second) {
    int64_t sum = 0;
    for (const auto& entry : liveBuildings()) {
        const std::shared_ptr<Building>& building = entry.second;
        if (!building || building->getItemId() != type) continue;
        const std::shared_ptr<BuildingConfig> config = building->getBuildingConfig();
        if (!config) continue;
        sum += paraValue(second ? config->getPara2() : config->getPara1());
    }
    return num_to_int(static_cast<long long>(sum));
}

// The highest parameter, and how many buildings of the type lacked their
// level row (each a broken invariant the public caller reports).
struct ParaMaximum {
    int best = 0;
    int missingRows = 0;
};

ParaMaximum maxPara(int type, bool second) {
    ParaMaximum result;
    for (const auto& entry : liveBuildings()) {
        const std::shared_ptr<Building>& building = entry.second;
        if (!building || building->getItemId() != type) continue;
        const std::shared_ptr<BuildingConfig> config = building->getBuildingConfig();
        if (!config) {
            ++result.missingRows;
            continue;
        }
        result.best = std::max(result.best, paraValue(second ? config->getPara2() : config->getPara1()));
    }
    return result;
}

// value * (percent + 100) / 100 of the effect, 0 without one.
int effectCapacity(int effectId) {
    EffectDataManager* effects = EffectDataManager::getInstance();
    const std::shared_ptr<EffectData> effect = effects != nullptr ? effects->getEffectData(effectId) : nullptr;
    if (!effect) return 0;
    return truncated(static_cast<double>(effect->getEffectValue()) * (effect->getEffectPercent() + 100.0) / 100.0);
}

}  // namespace

Building::~Building() = default;

int Building::getId() const { return id_; }
void Building::setId(int id) { id_ = id; }
std::string Building::getUID() const { return uid_; }
void Building::setUID(std::string uid) { uid_ = std::move(uid); }
int Building::getPos() const { return pos_; }
void Building::setPos(int pos) { pos_ = pos; }
int Building::getItemId() const { return itemId_; }
void Building::setItemId(int itemId) { itemId_ = itemId; }
int Building::getLevel() const { return level_; }
void Building::setLevel(int level) { level_ = level; }
int Building::getStatus() const { return status_; }
void Building::setStatus(int status) { status_ = status; }
int Building::getQueueId() const { return queueId_; }
void Building::setQueueId(int queueId) { queueId_ = queueId; }
int Building::getParam1() const { return param1_; }
void Building::setParam1(int param1) { param1_ = param1; }
int64_t Building::getUpdateTime() const { return updateTime_; }
void Building::setUpdateTime(int64_t updateTime) { updateTime_ = updateTime; }

bool Building::isUpgrading() const { return status_ == 1 || status_ == 2; }

std::shared_ptr<BuildingDesc> Building::getBuildingDesc() const {
    BuildingConfigManager* tables = BuildingConfigManager::getInstance();
    return tables != nullptr ? tables->getBuildingDesc(itemId_) : nullptr;
}

std::shared_ptr<BuildingConfig> Building::getBuildingConfig() const {
    return BuildingConfig::getBuildingConfig(itemId_, level_);
}

std::shared_ptr<BuildingConfig> Building::getNextConfig() const {
    if (level_ == std::numeric_limits<int>::max()) return nullptr;
    const std::shared_ptr<BuildingConfig> next = BuildingConfig::getBuildingConfig(itemId_, level_ + 1);
    // The row of the next id may belong to another type.
    if (!next || next->getType() != itemId_) return nullptr;
    return next;
}

bool Building::canUpgrade() const {
    BuildingUpgradeValidator validator;
    validator.setBuildingId(id_);
    return validator.validate();
}

void Building::fromValueMap(const engine::ValueMap& record) {
    const int oldPos = pos_;
    id_ = try_get_int_value(record, "id", id_);
    uid_ = try_get_string_value(record, "uid", uid_);
    pos_ = try_get_int_value(record, "pos", pos_);
    if (oldPos != pos_) {
        // The lot left behind no longer holds this building.
        const std::shared_ptr<BuildingPosition> old = lotOf(oldPos);
        if (old && old->getBuildingId() == id_) old->setBuildingId(0);
    }
    if (const std::shared_ptr<BuildingPosition> lot = lotOf(pos_)) lot->setBuildingId(id_);
    itemId_ = try_get_int_value(record, "itemid", itemId_);
    level_ = try_get_level_value(record, "level", level_);
    status_ = try_get_int_value(record, "status", status_);
    param1_ = try_get_int_value(record, "param1", param1_);
    if (isBaseType(record, "updatetime")) updateTime_ = string_to_timestamp(record.at("updatetime").asString());
    queueId_ = try_get_int_value(record, "queueid", queueId_);
}

engine::ValueMap Building::toValueMap() const {
    return {{"id", id_},       {"uid", uid_},       {"pos", pos_},
            {"itemid", itemId_}, {"level", level_}, {"status", status_},
            {"updatetime", timestamp_to_string(updateTime_)}};
}

// ---- Type queries --------------------------------------------------------

std::shared_ptr<Building> Building::getHighestLevelBuilding(int type) {
    int bestLevel = 0;
    int bestId = 0;
    bool found = false;
    for (const auto& entry : buildingsCopy()) {
        const std::shared_ptr<Building>& building = entry.second;
        if (!exists(building) || building->getItemId() != type) continue;
        if (building->getLevel() > bestLevel) {
            bestLevel = building->getLevel();
            bestId = entry.first;
            found = true;
        }
    }
    if (!found) return nullptr;
    BuildingDataManager* store = BuildingDataManager::getInstance();
    return store != nullptr ? store->getBuilding(bestId) : nullptr;
}

void Building::getBuildingsbyID(int type, std::vector<std::shared_ptr<Building>>& buildings) {
    for (const auto& entry : buildingsCopy()) {
        if (exists(entry.second) && entry.second->getItemId() == type) buildings.push_back(entry.second);
    }
}

std::vector<std::shared_ptr<Building>> Building::getBuildings(int type) {
    std::vector<std::shared_ptr<Building>> buildings;
    getBuildingsbyID(type, buildings);
    return buildings;
}

bool Building::hasBuilding(int type) {
    for (const auto& entry : buildingsCopy()) {
        if (exists(entry.second) && entry.second->getItemId() == type) return true;
    }
    return false;
}

bool Building::hasBuilding(int type, int level) {
    for (const auto& entry : buildingsCopy()) {
        if (exists(entry.second) && entry.second->getItemId() == type && entry.second->getLevel() == level) {
            return true;
        }
    }
    return false;
}

int Building::getNormalBuildingCount(int type) {
    int count = 0;
    for (const auto& entry : buildingsCopy()) {
        if (entry.second && entry.second->getItemId() == type && entry.second->getStatus() == STATUS_IDLE) ++count;
    }
    return count;
}

int Building::getStrongholdLevel() {
    for (const auto& entry : buildingsCopy()) {
        if (entry.second && entry.second->getItemId() == TYPE_STRONGHOLD) return entry.second->getLevel();
    }
    return 0;
}

int Building::getTotalPara1(int type) { return totalPara(type, false); }
int Building::getTotalPara2(int type) { return totalPara(type, true); }
// Every standing building has its level row: each one without is logged.
int Building::getMaxPara1(int type) {
    const ParaMaximum found = maxPara(type, false);
    for (int i = 0; i < found.missingRows; ++i) ENGINE_ASSERT_LOG();
    return found.best;
}

int Building::getMaxPara2(int type) {
    const ParaMaximum found = maxPara(type, true);
    for (int i = 0; i < found.missingRows; ++i) ENGINE_ASSERT_LOG();
    return found.best;
}

// ---- Capacities ------------------------------------------------------------

int Building::getTrainingMax() { return effectCapacity(kEffectTrainingMax); }

int Building::getHealingMax() { return effectCapacity(kEffectHealingMax); }

int Building::getTrapTrainingMax() { return getTotalPara1(TYPE_WALL); }

int Building::getReinforceMax() {
    const double base =
        static_cast<double>(getTotalPara1(TYPE_EMBASSY)) + getConfigEffectValue({kEffectReinforceValue});
    return truncated(getConfigPositivePercentEffect(base, {kEffectReinforcePercent}));
}

int Building::getMarchingMax() {
    const std::shared_ptr<Building> stronghold = getHighestLevelBuilding(TYPE_STRONGHOLD);
    if (!stronghold) return 0;
    const std::shared_ptr<BuildingConfig> config = stronghold->getBuildingConfig();
    if (!config) return 0;
    const std::vector<int> numbers = getIntVectorFromRegex(config->getPara2());
    if (numbers.size() < 2) return 0;
    const double base = getConfigEffectValue({numbers[0]});
    return truncated(getConfigPositivePercentEffect(base, {kEffectMarchingPercent}));
}

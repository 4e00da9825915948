#include "Data/Building/Building.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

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

// Not owners: a record the store let go of is gone from the index too.
using Records = std::vector<std::weak_ptr<Building>>;

// Bumped by every change of the store's set of buildings and of a building's
// type or level (Building::noteCityChanged, setItemId, setLevel, fromValueMap).
std::atomic<uint64_t> g_cityGeneration{0};

// The store's buildings by type, ascending id, rebuilt only after the city
// changed: the type queries run every frame, and a city of any size answers
// them by walking only the buildings of the type asked for.
class TypeIndex {
public:
    // Visits the type's buildings, as the store holds them now, in place
    // until visit answers false.
    template <typename Visit>
    void visit(int type, Visit&& visit) {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        refresh();
        const auto found = byType_.find(type);
        if (found == byType_.end()) return;
        for (const std::weak_ptr<Building>& held : found->second) {
            const std::shared_ptr<Building> building = held.lock();
            if (building && !visit(building)) return;
        }
    }

    // A sum or maximum over the type's level rows (kind 0 to 3), worked out
    // once while the city and the level table stay as they are.
    template <typename Compute>
    int para(int type, int kind, Compute&& compute) {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        refresh();
        const uint64_t tables = BuildingConfig::getTableGeneration();
        if (tables != tables_) {
            paras_.clear();
            tables_ = tables;
        }
        const int64_t key = int64_t{type} * 4 + kind;
        const auto found = paras_.find(key);
        if (found != paras_.end()) return found->second;
        const int value = compute();
        paras_[key] = value;
        return value;
    }

private:
    void refresh() {
        BuildingDataManager* store = BuildingDataManager::getInstance();
        const BuildingMap* map = store != nullptr ? &store->getBuildings() : nullptr;
        const uint64_t generation = g_cityGeneration.load();
        const std::size_t size = map != nullptr ? map->size() : 0;
        if (built_ && generation == generation_ && size == size_) return;
        byType_.clear();
        paras_.clear();
        if (map != nullptr) {
            for (const auto& entry : *map) {
                if (entry.second) byType_[entry.second->getItemId()].push_back(entry.second);
            }
        }
        built_ = true;
        generation_ = generation;
        size_ = size;
    }

    std::recursive_mutex mutex_;
    std::unordered_map<int, Records> byType_;
    std::unordered_map<int64_t, int> paras_;
    uint64_t tables_ = 0;
    bool built_ = false;
    uint64_t generation_ = 0;
    std::size_t size_ = 0;
};

TypeIndex& typeIndex() {
    static TypeIndex index;
    return index;
}

// Visits the buildings of the type (ascending id) until visit answers false.
template <typename Visit>
void forEachOfType(int type, Visit&& visit) {
    typeIndex().visit(type, std::forward<Visit>(visit));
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
    return typeIndex().para(type, second ? 1 : 0, [&] {
        int64_t sum = 0;
        forEachOfType(type, [&](const std::shared_ptr<Building>& building) {
            if (building->getItemId() != type) return true;
            const std::shared_ptr<BuildingConfig> config = building->getBuildingConfig();
            if (config) sum += paraValue(second ? config->getPara2() : config->getPara1());
            return true;
        });
        return num_to_int(static_cast<long long>(sum));
    });
}

// The highest parameter; each building of the type without its level row
// (a broken invariant the public caller reports) is counted in missingRows
// when the maximum is worked out anew.
int maxPara(int type, bool second, int& missingRows) {
    return typeIndex().para(type, second ? 3 : 2, [&] {
        int best = 0;
        forEachOfType(type, [&](const std::shared_ptr<Building>& building) {
            if (building->getItemId() != type) return true;
            const std::shared_ptr<BuildingConfig> config = building->getBuildingConfig();
            if (!config) {
                ++missingRows;
                return true;
            }
            best = std::max(best, paraValue(second ? config->getPara2() : config->getPara1()));
            return true;
        });
        return best;
    });
}

// The first building of the type (ascending id) that the test passes; null when none.
template <typename Test>
std::shared_ptr<Building> firstOfType(int type, Test&& test) {
    std::shared_ptr<Building> found;
    forEachOfType(type, [&](const std::shared_ptr<Building>& building) {
        if (building->getItemId() != type || !test(*building)) return true;
        found = building;
        return false;
    });
    return found;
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
void Building::setItemId(int itemId) {
    if (itemId != itemId_) noteCityChanged();
    itemId_ = itemId;
}
int Building::getLevel() const { return level_; }
void Building::setLevel(int level) {
    if (level != level_) noteCityChanged();
    level_ = level;
}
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
    // Asked for the upgrade hint only: a refusal is not logged.
    BuildingUpgradeValidator validator;
    validator.setBuildingId(id_);
    validator.setQuiet(true);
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
    setItemId(try_get_int_value(record, "itemid", itemId_));
    setLevel(try_get_level_value(record, "level", level_));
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
    std::shared_ptr<Building> best;
    forEachOfType(type, [&](const std::shared_ptr<Building>& building) {
        if (exists(building) && building->getItemId() == type && building->getLevel() > bestLevel) {
            bestLevel = building->getLevel();
            best = building;
        }
        return true;
    });
    if (!best) return nullptr;
    // The store's record of that id, as it holds it now.
    BuildingDataManager* store = BuildingDataManager::getInstance();
    const std::shared_ptr<Building> held = store != nullptr ? store->getBuilding(best->getId()) : nullptr;
    return held ? held : best;
}

void Building::getBuildingsbyID(int type, std::vector<std::shared_ptr<Building>>& buildings) {
    forEachOfType(type, [&](const std::shared_ptr<Building>& building) {
        if (exists(building) && building->getItemId() == type) buildings.push_back(building);
        return true;
    });
}

std::vector<std::shared_ptr<Building>> Building::getBuildings(int type) {
    std::vector<std::shared_ptr<Building>> buildings;
    getBuildingsbyID(type, buildings);
    return buildings;
}

bool Building::hasBuilding(int type) {
    return firstOfType(type, [](const Building& b) { return b.getStatus() != STATUS_GONE; }) != nullptr;
}

bool Building::hasBuilding(int type, int level) {
    return firstOfType(type, [level](const Building& b) {
               return b.getStatus() != STATUS_GONE && b.getLevel() == level;
           }) != nullptr;
}

int Building::getNormalBuildingCount(int type) {
    int count = 0;
    forEachOfType(type, [&](const std::shared_ptr<Building>& building) {
        if (building->getItemId() == type && building->getStatus() == STATUS_IDLE) ++count;
        return true;
    });
    return count;
}

int Building::getStrongholdLevel() {
    const std::shared_ptr<Building> first = firstOfType(TYPE_STRONGHOLD, [](const Building&) { return true; });
    return first ? first->getLevel() : 0;
}

void Building::noteCityChanged() { ++g_cityGeneration; }

int Building::getTotalPara1(int type) { return totalPara(type, false); }
int Building::getTotalPara2(int type) { return totalPara(type, true); }
// Every standing building has its level row: each one without is logged.
int Building::getMaxPara1(int type) {
    int missingRows = 0;
    const int best = maxPara(type, false, missingRows);
    for (int i = 0; i < missingRows; ++i) ENGINE_ASSERT_LOG();
    return best;
}

int Building::getMaxPara2(int type) {
    int missingRows = 0;
    const int best = maxPara(type, true, missingRows);
    for (int i = 0; i < missingRows; ++i) ENGINE_ASSERT_LOG();
    return best;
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

/*
 * Keeps status records by id and tells whether a new status would displace a running city buff.
 * Rows pass through fromValueMap into one process-wide map, which canReplaceCityBuffStatus reads
 * to find the status behind each buff's type. The table must therefore be loaded before that
 * question is asked, or every buff is passed over and the answer is false.
 */
#include "Config/Effect/StatusConfig.h"

#include <utility>

#include "Config/MapUtils.h"
#include "Config/RecordTable.h"
#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"

namespace {
StatusConfigMap& table() {
    // Never destroyed: a load still running at the exit may fill it.
    static auto* const configs = new StatusConfigMap();
    return *configs;
}
}  // namespace

int StatusConfig::getId() const { return _id; }
void StatusConfig::setId(int id) { _id = id; }
int StatusConfig::getType() const { return _type; }
void StatusConfig::setType(int type) { _type = type; }
int StatusConfig::getTime() const { return _time; }
void StatusConfig::setTime(int time) { _time = time; }
int StatusConfig::getOverlay() const { return _overlay; }
void StatusConfig::setOverlay(int overlay) { _overlay = overlay; }
std::string StatusConfig::getEffect() const { return _effect; }
void StatusConfig::setEffect(const std::string& effect) { _effect = effect; }
std::vector<int> StatusConfig::getEffectIds() const { return _effectIds; }
void StatusConfig::setEffectIds(std::vector<int> effectIds) { _effectIds = std::move(effectIds); }

void StatusConfig::fromValueMap(RowView row) {
    _id = try_get_int_value(row, "id", 0);
    _type = try_get_int_value(row, "type", 0);
    _time = try_get_int_value(row, "time", 0);
    _overlay = try_get_int_value(row, "overlay", 0);
    _effect = try_get_string_value(row, "effect", "");
    _effectIds = getIntVectorFromString(_effect, "|");
}

bool StatusConfig::isAccumulatedStatus() const { return _overlay == kAccumulatedOverlay; }

// Only first effect ids are compared: a status with ids 12 and 40 replaces a running one with 12
// and 7, but not one with 7 and 12. The running buff may come from this very status, so using it
// again also answers true.
bool StatusConfig::canReplaceCityBuffStatus() const {
    EffectDataManager* effects = EffectDataManager::getInstance();
    if (!effects) return false;
    // A copy: the live map may be replaced while it is walked.
    const EffectDataManager::CityBuffDataMap buffs = effects->getCityBuffDatas();
    if (buffs.empty() || isAccumulatedStatus()) return false;
    // Read once, so that all buffs are judged against the same moment.
    const int64_t now = GameUser::correctedNow();
    for (const auto& entry : buffs) {
        const std::shared_ptr<CityBuffData>& buff = entry.second;
        if (!buff) continue;
        // A buff that ends exactly now already counts as over.
        if (now >= buff->getEndTime()) continue;
        const std::shared_ptr<StatusConfig> running = getStatusConfig(buff->getType());
        // A buff type without a record in this table has no effect ids to compare, so it cannot be
        // replaced.
        if (!running) continue;
        // Both lists are tested first because front() on an empty vector is undefined.
        if (!running->_effectIds.empty() && !_effectIds.empty() && running->_effectIds.front() == _effectIds.front()) {
            return true;
        }
    }
    return false;
}

void StatusConfig::loadStatusConfig() { game::config::loadRecords<StatusConfig>(table(), TABLE_NAME); }

void StatusConfig::addStatusConfig(const engine::ValueMap& row) {
    auto record = std::make_shared<StatusConfig>();
    record->fromValueMap(row);
    // The key comes from the filled record, so fromValueMap has to run before this.
    table().emplace(record->getId(), record);
}

const StatusConfigMap& StatusConfig::getStatusConfigs() { return table(); }

std::shared_ptr<StatusConfig> StatusConfig::getStatusConfig(int id) {
    return game::map::getOrDefault(table(), id, nullptr);
}

void StatusConfig::clearStatusConfigs() { table().clear(); }

/*
 * Holds the forgeable pieces by id and works out whether, how fast and with what chances they can
 * be forged. canForge weighs hero, queue and materials for one piece, and canForgeAny asks it of
 * the records in turn. getActualTime turns chosen material ids into seconds. getEquipmentRates
 * turns counts per quality into a pattern, looks for it among the rate records and leaves the
 * result to packEquipmentRates. Load and pushes write one map without a lock, so neither may run
 * while another thread reads it.
 */
#include "Config/Equipment/EquipmentConfig.h"

#include <algorithm>
#include <initializer_list>

#include "Config/ConfigManager.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Equipment/RateEquipmentConfig.h"
#include "Config/MapUtils.h"
#include "Config/RecordTable.h"
#include "Constants/ConfigUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "base/Log.h"

namespace {
EquipmentConfigMap& table() {
    // Never destroyed: a load still running at the exit may fill it.
    static auto* const configs = new EquipmentConfigMap();
    return *configs;
}

// Owned pieces, of any colour, of one material kind; stacks without a
// material description count nothing.
int64_t ownedPiecesOfKind(const GameMaterialDataMap& owned, int kind) {
    // Summed in 64 bits so that many large stacks cannot overflow an int.
    int64_t sum = 0;
    for (const auto& entry : owned) {
        if (!entry.second) continue;
        const auto desc = MaterialDesc::getMaterialDesc(entry.second->getMaterialId());
        // Stacks of the same kind in different colours add up: 3 pieces of one colour and 4 of
        // another count as 7.
        if (desc && desc->getType() == kind) sum += entry.second->getMaterialNums();
    }
    return sum;
}

bool isQuality(int key) { return key >= 0 && key < EquipmentConfig::COLOR_COUNT; }

// The six qualities 0 to 5, keys and nothing else.
bool holdsTheSixQualities(const std::map<int, int>& counts) {
    // Map keys are unique, so six keys that all lie in 0 to 5 must be exactly the six qualities. A
    // caller has to include unused qualities with a count of 0; leaving one out fails the test.
    return counts.size() == static_cast<std::size_t>(EquipmentConfig::COLOR_COUNT) &&
           std::all_of(counts.begin(), counts.end(), [](const auto& entry) { return isQuality(entry.first); });
}

// Compares counts by position only and ignores the qualities in the pairs, which lets one row
// serve the same pattern at different starting qualities. A null row reads as six zeros and so
// matches only six zero counts.
bool matches(const std::vector<EquipmentConfig::ColorCount>& pairs, const RateEquipmentConfig* rate) {
    // Keeps the index below within the six entries of nums.
    if (pairs.size() != static_cast<std::size_t>(EquipmentConfig::COLOR_COUNT)) return false;
    const int nums[] = {rate ? rate->getNum1() : 0, rate ? rate->getNum2() : 0, rate ? rate->getNum3() : 0,
                        rate ? rate->getNum4() : 0, rate ? rate->getNum5() : 0, rate ? rate->getNum6() : 0};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].second != nums[i]) return false;
    }
    return true;
}
}  // namespace

int EquipmentConfig::getId() const { return _id; }
void EquipmentConfig::setId(int id) { _id = id; }
int EquipmentConfig::getType() const { return _type; }
void EquipmentConfig::setType(int type) { _type = type; }
int EquipmentConfig::getLevel() const { return _level; }
void EquipmentConfig::setLevel(int level) { _level = level; }
int EquipmentConfig::getGold() const { return _gold; }
void EquipmentConfig::setGold(int gold) { _gold = gold; }
const std::vector<int>& EquipmentConfig::getEffect() const { return _effect; }
void EquipmentConfig::setEffect(const std::vector<int>& effect) { _effect = effect; }
const std::vector<int>& EquipmentConfig::getMaterial() const { return _material; }
void EquipmentConfig::setMaterial(const std::vector<int>& material) { _material = material; }
const std::vector<int>& EquipmentConfig::getNum() const { return _num; }
void EquipmentConfig::setNum(const std::vector<int>& num) { _num = num; }
const std::vector<int>& EquipmentConfig::getTime() const { return _time; }
void EquipmentConfig::setTime(const std::vector<int>& time) { _time = time; }
const std::vector<double>& EquipmentConfig::getValue1() const { return _value1; }
void EquipmentConfig::setValue1(const std::vector<double>& value) { _value1 = value; }
const std::vector<double>& EquipmentConfig::getValue2() const { return _value2; }
void EquipmentConfig::setValue2(const std::vector<double>& value) { _value2 = value; }
const std::vector<double>& EquipmentConfig::getValue3() const { return _value3; }
void EquipmentConfig::setValue3(const std::vector<double>& value) { _value3 = value; }
const std::vector<double>& EquipmentConfig::getValue4() const { return _value4; }
void EquipmentConfig::setValue4(const std::vector<double>& value) { _value4 = value; }
const std::vector<double>& EquipmentConfig::getValue5() const { return _value5; }
void EquipmentConfig::setValue5(const std::vector<double>& value) { _value5 = value; }
const std::vector<double>& EquipmentConfig::getValue6() const { return _value6; }
void EquipmentConfig::setValue6(const std::vector<double>& value) { _value6 = value; }
const std::vector<double>& EquipmentConfig::getValueIds() const { return _valueIds; }
void EquipmentConfig::setValueIds(const std::vector<double>& valueIds) { _valueIds = valueIds; }
std::string EquipmentConfig::getName() const { return _name; }
void EquipmentConfig::setName(std::string name) { _name = std::move(name); }
std::string EquipmentConfig::getDescription() const { return _description; }
void EquipmentConfig::setDescription(std::string description) { _description = std::move(description); }
std::string EquipmentConfig::getIcon() const { return _icon; }
void EquipmentConfig::setIcon(std::string icon) { _icon = std::move(icon); }
int EquipmentConfig::getTabType() const { return _tabType; }
void EquipmentConfig::setTabType(int tabType) { _tabType = tabType; }
std::string EquipmentConfig::getTabName() const { return _tabName; }
void EquipmentConfig::setTabName(std::string tabName) { _tabName = std::move(tabName); }
std::string EquipmentConfig::getTabIcon() const { return _tabIcon; }
void EquipmentConfig::setTabIcon(std::string tabIcon) { _tabIcon = std::move(tabIcon); }
std::string EquipmentConfig::getTypeName() const { return _typeName; }
void EquipmentConfig::setTypeName(std::string typeName) { _typeName = std::move(typeName); }
std::string EquipmentConfig::getTypeIcon() const { return _typeIcon; }
void EquipmentConfig::setTypeIcon(std::string typeIcon) { _typeIcon = std::move(typeIcon); }

void EquipmentConfig::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setType(try_get_int_value(row, "type", 0));
    setLevel(try_get_int_value(row, "level", 0));
    setGold(try_get_int_value(row, "gold", 0));
    setEffect(toIntVector(row, "effect"));
    setMaterial(toIntVector(row, "material"));
    setNum(toIntVector(row, "num"));
    setTime(toIntVector(row, "time"));
    setValue1(toDoubleVector(row, "value1"));
    setValue2(toDoubleVector(row, "value2"));
    setValue3(toDoubleVector(row, "value3"));
    setValue4(toDoubleVector(row, "value4"));
    setValue5(toDoubleVector(row, "value5"));
    setValue6(toDoubleVector(row, "value6"));
    std::vector<double> valueIds;
    // Reads the members, so it must come after the six setters above. With two effects, the value
    // of effect 1 at quality 2 lands at 2 * 2 + 1 = 5. That position holds only while each list
    // has one value per effect; a shorter list shifts everything after it. Calling setValue1 to
    // setValue6 later does not rebuild the joined list.
    for (const std::vector<double>* values : {&_value1, &_value2, &_value3, &_value4, &_value5, &_value6}) {
        valueIds.insert(valueIds.end(), values->begin(), values->end());
    }
    setValueIds(valueIds);
    setName(try_get_string_value(row, "name", ""));
    setDescription(try_get_string_value(row, "description", ""));
    setIcon(try_get_string_value(row, "icon", ""));
    setTabType(try_get_int_value(row, "type_tab1", 0));
    setTabName(try_get_string_value(row, "name_tab1", ""));
    setTabIcon(try_get_string_value(row, "icon_tab1", ""));
    setTypeName(try_get_string_value(row, "type_name", ""));
    setTypeIcon(try_get_string_value(row, "type_icon", ""));
}

// The hero and queue tests come before the materials, so the stock is fetched and walked only when
// they pass.
bool EquipmentConfig::canForge() {
    const std::shared_ptr<General> general = GameUser::getInstance()->getGeneral();
    // Without a hero there is no level to reach.
    if (!general || general->getLevel() < _level) return false;

    EquipmentDataManager* equipment = EquipmentDataManager::getInstance();
    const std::shared_ptr<EquipmentForgeQueue> queue = equipment->getEquipmentForgeQueue();
    if (queue && queue->isBusy()) return false;

    // One fetch serves all needed kinds, so they are judged against the same stock.
    const GameMaterialDataMap owned = equipment->getMaterialDatas();
    // A piece that lists no material kinds passes this loop, and counts beyond the last kind are
    // ignored.
    for (std::size_t i = 0; i < _material.size(); ++i) {
        // A needed kind without a count is a broken recipe, not a free one.
        if (i >= _num.size()) return false;
        if (ownedPiecesOfKind(owned, _material[i]) < _num[i]) return false;
    }
    return true;
}

// Worked example: colours 1, 3 and 2 sort to 3, 2, 1, so the factor is (2 + 1) * (1 + 1) = 6. With
// 2 seconds per level and a level of 10 the base is 2 * 6 * 10 = 120 seconds, before the lower
// limit and the player's effects.
double EquipmentConfig::getActualTime(const std::vector<int>& materialIds) const {
    std::vector<std::shared_ptr<MaterialDesc>> pieces;
    pieces.reserve(materialIds.size());
    for (int id : materialIds) {
        // Unknown ids are dropped here, so they neither lengthen the time nor reach the comparison
        // below, which dereferences its pieces.
        if (auto desc = MaterialDesc::getMaterialDesc(id)) pieces.push_back(std::move(desc));
    }
    if (pieces.empty()) return 0.0;
    // Descending order puts the highest colour at index 0, which the product then skips. Pieces of
    // equal colour may land in either order, since the factor depends on the colours alone.
    std::sort(pieces.begin(), pieces.end(),
              [](const auto& a, const auto& b) { return a->getColor() > b->getColor(); });
    // The highest piece is free; every other one multiplies the time.
    double factor = 1.0;
    // The added 1 makes a piece of colour 0 neutral instead of turning the whole product into
    // zero. A single piece leaves the factor at 1.
    for (std::size_t i = 1; i < pieces.size(); ++i) factor *= static_cast<double>(pieces[i]->getColor()) + 1.0;

    const std::shared_ptr<DataConfig> config = ConfigManager::getInstance()->getDataConfig(DATA_CONFIG_FORGE_TIME);
    if (!config) return 0.0;
    // getValue counts from 0 while the columns count from 1, so index 5 is k6 and index 6 is k7.
    const double perLevel = config->getValue(5);
    const double shortest = config->getValue(6);
    double base = perLevel * factor * static_cast<double>(_level);
    // The limit applies before the effects, so a reduction can still bring the result below the
    // shortest time. The flat seconds come off first, and the percentage then works on what
    // remains; swapping the two steps would change the result.
    if (base < shortest) base = shortest;
    base -= getConfigEffectValue({EFFECT_FORGE_TIME_REDUCTION});
    return getConfigSpeedupPercentEffect(base, {EFFECT_FORGE_SPEEDUP});
}

// The table's gold cost as it stands, with no effect of the player applied.
double EquipmentConfig::getActualGold() const { return static_cast<double>(_gold); }

void EquipmentConfig::loadEquipmentConfig() { game::config::loadRecords<EquipmentConfig>(table(), TABLE_NAME); }

const EquipmentConfigMap& EquipmentConfig::getEquipmentConfigs() { return table(); }

std::shared_ptr<EquipmentConfig> EquipmentConfig::getEquipmentConfig(int id) {
    return game::map::getOrDefault(table(), id, nullptr);
}

void EquipmentConfig::addEquipmentConfig(const engine::ValueMap& row) {
    game::config::addRecord<EquipmentConfig>(table(), row);
}

bool EquipmentConfig::canForgeAny() {
    // A copy of the map, sharing its records, so the walk stays valid if the table changes on this
    // thread during a canForge call. It gives no cover against another thread writing while the
    // copy is made.
    const EquipmentConfigMap configs = table();
    for (const auto& entry : configs) {
        if (entry.second && entry.second->canForge()) return true;
    }
    return false;
}

// Example: 3 pieces of quality 2 and 1 of quality 3 give the counts 0, 0, 3, 1, 0, 0, which turn
// into 3, 1, 0, 0, 0, 0. A row with those six numbers matches; its rate 1 goes to quality 2, rate
// 2 to quality 3, and rates 5 and 6 to qualities 0 and 1.
EquipmentConfig::EquipmentRates EquipmentConfig::getEquipmentRates(const std::map<int, int>& counts) {
    if (!holdsTheSixQualities(counts)) {
        ENGINE_ASSERT_LOG();
        // No row can give chances to qualities that do not exist.
        return packEquipmentRates({}, nullptr);
    }
    std::vector<ColorCount> pairs;
    pairs.reserve(counts.size());
    // The map is walked in ascending key order, so the pairs start out as qualities 0 to 5.
    for (const auto& entry : counts) pairs.emplace_back(static_cast<EquipmentColor>(entry.first), entry.second);
    // Patterns start at the lowest quality used.
    const auto firstUsed =
        std::find_if(pairs.begin(), pairs.end(), [](const ColorCount& pair) { return pair.second != 0; });
    // Each pair moves as a whole, so a count keeps its quality; packEquipmentRates needs that to
    // put the rates back in place. If all counts are zero there is no first used quality and the
    // order stays.
    if (firstUsed != pairs.end()) std::rotate(pairs.begin(), firstUsed, pairs.end());

    for (const auto& entry : RateEquipmentConfig::getRateEquipmentConfigs()) {
        if (matches(pairs, entry.second.get())) return packEquipmentRates(pairs, entry.second);
    }
    return packEquipmentRates(pairs, nullptr);
}

EquipmentConfig::EquipmentRates EquipmentConfig::packEquipmentRates(
    const std::vector<ColorCount>& pairs, const std::shared_ptr<RateEquipmentConfig>& rate) {
    EquipmentRates rates;
    // All six keys are written first, so a caller finds every quality in the result even when no
    // row matched.
    for (int quality = 0; quality < COLOR_COUNT; ++quality) rates[static_cast<EquipmentColor>(quality)] = 0.0f;
    if (!rate || pairs.size() != rates.size()) return rates;
    const double chances[] = {rate->getRate1(), rate->getRate2(), rate->getRate3(),
                              rate->getRate4(), rate->getRate5(), rate->getRate6()};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        // The result names the six qualities and no others.
        if (isQuality(pairs[i].first)) rates[pairs[i].first] = static_cast<float>(chances[i]);
    }
    return rates;
}

// Records still held elsewhere through a shared pointer outlive this; only the table lets go of
// them.
void EquipmentConfig::clearEquipmentConfigs() { table().clear(); }

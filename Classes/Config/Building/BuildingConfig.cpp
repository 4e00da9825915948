/*
 * Holds the building table in memory and answers what a level costs, needs and takes after the
 * player's effects. Rows arrive by the bulk load or one by one from pushes; each is parsed once,
 * its condition and parameter texts split into number lists, so later reads do no text work.
 * Lookups by type and level are turned into a row id and share one map. Each change of the map
 * raises a generation counter, which lets callers drop results worked out from older rows. The
 * pre-building check also needs the highest-level function, which has to be installed before it
 * can find any building.
 */
#include "Config/Building/BuildingConfig.h"

#include <algorithm>
#include <atomic>
#include <limits>
#include <utility>

#include "Config/MapUtils.h"
#include "Config/RecordTable.h"
#include "Constants/ConfigUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/User/UserData.h"
#include "Data/User/UserDataManager.h"

namespace {
BuildingConfigMap& table() {
    // Never destroyed: a load still running at the exit may fill it.
    static auto* const configs = new BuildingConfigMap();
    return *configs;
}

// Lives on the heap for the whole process, like the table. It starts empty, and the pre-building
// check tests for that before calling it.
BuildingConfig::HighestLevelFunction& highestLevelFunction() {
    static auto* const function = new BuildingConfig::HighestLevelFunction();
    return *function;
}

// "a;b|c;d": every piece of at least two numbers gives its first two as a
// pair, in text order; shorter pieces give nothing.
std::vector<int> readPairs(const std::string& text) {
    std::vector<int> numbers;
    if (text.empty()) return numbers;
    for (const std::string& piece : getStringVectorFromString(text, "|")) {
        const std::vector<int> values = getIntVectorFromString(piece, ";");
        // Guarantees an even count of numbers, which the pair loops in fromValueMap rely on.
        // "101800;3|7|102000;5;9" gives 101800, 3, 102000, 5: the single 7 is dropped and so is
        // the third number 9.
        if (values.size() < 2) continue;
        numbers.push_back(values[0]);
        numbers.push_back(values[1]);
    }
    return numbers;
}
}  // namespace

int BuildingConfig::getId() const { return _id; }
// Changes only the field. The table's key stays as it was, so a record already stored is still
// found under its old id.
void BuildingConfig::setId(int id) { _id = id; }
int BuildingConfig::getType() const { return _type; }
void BuildingConfig::setType(int type) { _type = type; }
std::string BuildingConfig::getBuild() const { return _build; }
// Replaces only the text; the parsed conditions stay those of the last fromValueMap call. The same
// holds for setItem and for the setters of the four parameter texts.
void BuildingConfig::setBuild(std::string build) { _build = std::move(build); }
std::string BuildingConfig::getItem() const { return _item; }
void BuildingConfig::setItem(std::string item) { _item = std::move(item); }
int BuildingConfig::getLevel() const { return _level; }
void BuildingConfig::setLevel(int level) { _level = level; }
int BuildingConfig::getWood() const { return _wood; }
void BuildingConfig::setWood(int wood) { _wood = wood; }
int BuildingConfig::getFood() const { return _food; }
void BuildingConfig::setFood(int food) { _food = food; }
int BuildingConfig::getIron() const { return _iron; }
void BuildingConfig::setIron(int iron) { _iron = iron; }
int BuildingConfig::getGold() const { return _gold; }
void BuildingConfig::setGold(int gold) { _gold = gold; }
int BuildingConfig::getStone() const { return _stone; }
void BuildingConfig::setStone(int stone) { _stone = stone; }
int BuildingConfig::getTime() const { return _time; }
void BuildingConfig::setTime(int time) { _time = time; }
int BuildingConfig::getTimeTrain() const { return _timeTrain; }
void BuildingConfig::setTimeTrain(int timeTrain) { _timeTrain = timeTrain; }
int BuildingConfig::getEXP() const { return _exp; }
void BuildingConfig::setEXP(int exp) { _exp = exp; }
int64_t BuildingConfig::getPower() const { return _power; }
void BuildingConfig::setPower(int64_t power) { _power = power; }
int BuildingConfig::getNum() const { return _num; }
void BuildingConfig::setNum(int num) { _num = num; }
int BuildingConfig::getDestroyTime() const { return _destroyTime; }
void BuildingConfig::setDestroyTime(int destroyTime) { _destroyTime = destroyTime; }
int BuildingConfig::getReward() const { return _reward; }
void BuildingConfig::setReward(int reward) { _reward = reward; }
double BuildingConfig::getHelpTime() const { return _helpTime; }
void BuildingConfig::setHelpTime(double helpTime) { _helpTime = helpTime; }
std::string BuildingConfig::getPara1() const { return _para1; }
void BuildingConfig::setPara1(std::string para1) { _para1 = std::move(para1); }
std::string BuildingConfig::getPara2() const { return _para2; }
void BuildingConfig::setPara2(std::string para2) { _para2 = std::move(para2); }
std::string BuildingConfig::getPara3() const { return _para3; }
void BuildingConfig::setPara3(std::string para3) { _para3 = std::move(para3); }
std::string BuildingConfig::getPara4() const { return _para4; }
void BuildingConfig::setPara4(std::string para4) { _para4 = std::move(para4); }
std::string BuildingConfig::getParaExtra() const { return _paraExtra; }
void BuildingConfig::setParaExtra(std::string paraExtra) { _paraExtra = std::move(paraExtra); }
// Returns a copy of the list, as do the next three getters; in a loop, fetch it once.
std::vector<double> BuildingConfig::getPara1Vector() const { return _para1Vector; }
std::vector<double> BuildingConfig::getPara2Vector() const { return _para2Vector; }
std::vector<double> BuildingConfig::getPara3Vector() const { return _para3Vector; }
std::vector<double> BuildingConfig::getPara4Vector() const { return _para4Vector; }
double BuildingConfig::getDollar() const { return _dollar; }
void BuildingConfig::setDollar(double dollar) { _dollar = dollar; }

// The reference points into the record, so hold the record's shared pointer for as long as it is
// used.
const std::vector<BuildingConfig::PreBuilding>& BuildingConfig::getPreBuildingConditions() const {
    return _preBuildings;
}

const std::vector<BuildingConfig::PreItem>& BuildingConfig::getPreItemConditions() const { return _preItems; }

const std::vector<DepositConfig>& BuildingConfig::getDepositConfigs() const { return _depositConfigs; }

void BuildingConfig::fromValueMap(RowView row) {
    _id = try_get_int_value(row, "id", 0);
    _type = try_get_int_value(row, "type", 0);
    _level = try_get_int_value(row, "level", 0);

    _build = try_get_string_value(row, "build", "");
    _buildNumbers = readPairs(_build);
    // The pairs are appended below, so a record filled again would otherwise keep the conditions
    // of its earlier row.
    game::map::clear(_preBuildings);
    // Written as i + 1 < size rather than i < size - 1, because the size is unsigned and an empty
    // list would wrap around.
    for (std::size_t i = 0; i + 1 < _buildNumbers.size(); i += 2) {
        _preBuildings.push_back({_buildNumbers[i], _buildNumbers[i + 1]});
    }

    _item = try_get_string_value(row, "item", "");
    _itemNumbers = readPairs(_item);
    game::map::clear(_preItems);
    for (std::size_t i = 0; i + 1 < _itemNumbers.size(); i += 2) {
        _preItems.push_back({_itemNumbers[i], _itemNumbers[i + 1]});
    }

    _wood = try_get_int_value(row, "wood", 0);
    _food = try_get_int_value(row, "food", 0);
    _iron = try_get_int_value(row, "iron", 0);
    _gold = try_get_int_value(row, "gold", 0);
    _stone = try_get_int_value(row, "stone", 0);
    _time = try_get_int_value(row, "time", 0);
    _timeTrain = try_get_int_value(row, "time_train", 0);
    _exp = try_get_int_value(row, "exp", 0);
    _power = try_get_longlong_value(row, "power", 0);
    _num = try_get_int_value(row, "num", 0);
    _destroyTime = try_get_int_value(row, "destroy_time", 0);
    _reward = try_get_int_value(row, "reward", 0);
    _helpTime = static_cast<double>(try_get_int_value(row, "help_time", 0));

    _para1 = try_get_string_value(row, "para1", "");
    // Each parameter is kept both as text and as numbers, since its meaning depends on the
    // building type and callers may want either form.
    _para1Vector = getDoubleVectorFromString(_para1, ";");
    _para2 = try_get_string_value(row, "para2", "");
    _para2Vector = getDoubleVectorFromString(_para2, ";");
    _para3 = try_get_string_value(row, "para3", "");
    _para3Vector = getDoubleVectorFromString(_para3, ";");
    _para4 = try_get_string_value(row, "para4", "");
    _para4Vector = getDoubleVectorFromString(_para4, ";");
    _paraExtra = try_get_string_value(row, "para_extra", "");
    _dollar = try_get_double_value(row, "dollar", 0.0);

    // Emptied for every type, so a record refilled with a row of another type keeps no offers. The
    // type and the four lists must be read before this point.
    _depositConfigs.clear();
    if (_type == TYPE_GOLD_STORE) {
        // The shortest list sets the number of offers: lengths 4, 4, 3 and 4 give three, and no
        // index runs past the end of a list.
        const std::size_t count =
            std::min({_para1Vector.size(), _para2Vector.size(), _para3Vector.size(), _para4Vector.size()});
        for (std::size_t i = 0; i < count; ++i) {
            _depositConfigs.push_back({_para1Vector[i], _para2Vector[i], _para3Vector[i], _para4Vector[i]});
        }
    }
}

// The flat cut comes off before the percentage is applied, so the percentage works on what is
// left: 600 seconds with a cut of 100 pass 500 on to the speed-up.
double BuildingConfig::effectAdjusted(int seconds) const {
    double left = static_cast<double>(seconds) - getConfigEffectValue({EFFECT_BUILD_TIME_VALUE});
    // A cut larger than the time stops at zero: 60 seconds less 90 would be -30 and give a
    // negative duration.
    if (left <= 0.0) left = 0.0;
    return getConfigSpeedupPercentEffect(left, {EFFECT_BUILD_TIME_PERCENT});
}

double BuildingConfig::getActualTime() const { return effectAdjusted(_time); }

// Demolition uses the same two effects as building, so a change to the helper alters both times.
double BuildingConfig::getActualDestroyTime() const { return effectAdjusted(_destroyTime); }

int BuildingConfig::getResource(ResourceType type) const {
    switch (type) {
        case WOOD: return _wood;
        case IRON: return _iron;
        case FOOD: return _food;
        case GOLD: return _gold;
        case STONE: return _stone;
    }
    // Reached by a value that matches none of the cases, such as a number cast to the enum.
    return 0;
}

bool BuildingConfig::isLockForUpgrade() const {
    const std::shared_ptr<UserData> user = UserDataManager::getInstance()->getUserData();
    // Until the user data arrives no level is locked. The comparison is strict: a level whose
    // amount equals the player's highest purchase is open.
    return user && getDollar() > user->getPurchasePriceMax();
}

bool BuildingConfig::isResource() const {
    // Matches four exact types; the gold store is not among them, although gold is a resource in
    // getResource.
    return _type == TYPE_FOOD || _type == TYPE_IRON || _type == TYPE_WOOD || _type == TYPE_STONE;
}

bool BuildingConfig::isDefense() const { return false; }

namespace {
// Atomic because the load runs on its own thread while others may read the number. It does not
// guard the map itself.
std::atomic<uint64_t> g_tableGeneration{0};
}  // namespace

uint64_t BuildingConfig::getTableGeneration() { return g_tableGeneration.load(); }

void BuildingConfig::loadBuildingConfig() {
    game::config::loadRecords<BuildingConfig>(table(), TABLE_NAME);
    // Raised once the load call has returned, so a caller that caches under the new number does
    // not do so before the rows are in.
    ++g_tableGeneration;
}

const BuildingConfigMap& BuildingConfig::getBuildingConfigs() { return table(); }

std::shared_ptr<BuildingConfig> BuildingConfig::getBuildingConfig(int id) {
    // An unknown id gives null, so callers have to test the result.
    return game::map::getOrDefault(table(), id, nullptr);
}

std::shared_ptr<BuildingConfig> BuildingConfig::getBuildingConfig(int type, int level) {
    // Added in 64 bits so that a large type or level cannot overflow int before the range test.
    // Type 101800 at level 3 gives 101802. Level 101 would give 101900, the first row of the iron
    // type, so levels of neighbouring types must stay within 100.
    const int64_t id = static_cast<int64_t>(type) + level - 1;
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max()) return nullptr;
    return getBuildingConfig(static_cast<int>(id));
}

void BuildingConfig::addBuildingConfig(const engine::ValueMap& row) {
    game::config::addRecord<BuildingConfig>(table(), row);
    // A single replaced row also makes every result cached under the old number stale.
    ++g_tableGeneration;
}

bool BuildingConfig::isPreBuildingsValid(int type, int level) {
    const std::shared_ptr<BuildingConfig> config = getBuildingConfig(type, level);
    // A level without a row puts no condition on the player, so going past the last level has to
    // be caught elsewhere.
    if (!config) return true;
    const HighestLevelFunction& highestLevel = highestLevelFunction();
    for (const PreBuilding& condition : config->getPreBuildingConditions()) {
        // Without an installed function each type counts as level 0, so a level with any condition
        // fails.
        const int reached = highestLevel ? highestLevel(condition.type) : 0;
        // The test against zero matters when the condition's level is 0 or lower: "101800;0" still
        // asks for one standing building of that type. All conditions must hold, and the first
        // unmet one ends the check.
        if (reached <= 0 || reached < condition.level) return false;
    }
    return true;
}

void BuildingConfig::setHighestLevelFunction(HighestLevelFunction function) {
    // Takes the place of the function installed before; passing an empty one takes it out.
    highestLevelFunction() = std::move(function);
}

void BuildingConfig::clearBuildingConfigs() {
    // Records handed out earlier live on through their shared pointers, and the map object itself
    // stays, but iterators into it become invalid.
    table().clear();
    // Counted up rather than set back to 0, so a number remembered from before the reset does not
    // match again.
    ++g_tableGeneration;
}

/*
 * Turns rows of the research table into records, then tells whether a level's requirements are met
 * and how long the level takes once the player's effects are applied. Loading parses each
 * condition text into a list of ids and levels, and the checks walk that list with a lookup that
 * gives the level reached for an id. Researches are looked up in GameUser, buildings through one
 * function shared by all records. That function must be installed before a building requirement
 * can pass, since an empty one counts as nothing reached.
 */
#include "Config/Science/ScienceConfig.h"

#include <memory>
#include <utility>

#include "Config/ConfigController.h"
#include "Config/RecordTable.h"
#include "Constants/ConfigUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Building/TechData.h"
#include "Data/GameUser.h"

namespace {
// Stops at the first condition that fails; an empty list passes, so a level without requirements
// is open. For a required level of 5, a reached level of 4 fails and 5 passes.
bool conditionsMet(const std::vector<TreeLineCondition>& conditions, const ScienceConfig::LevelLookup& levelOf) {
    for (const TreeLineCondition& condition : conditions) {
        // Calling an empty std::function throws std::bad_function_call, so an empty lookup is
        // turned into no level, which fails the condition.
        const std::optional<int> level = levelOf ? levelOf(condition.id) : std::nullopt;
        if (!level || *level < condition.level) return false;
    }
    return true;
}

// The level of the player's research record of the id, as the login answer
// and the research answers leave it.
std::optional<int> playerResearchLevel(int id) {
    GameUser* user = GameUser::getInstance();
    // Without a user a requirement fails instead of dereferencing null. A record at level 0
    // differs from no record: it meets a required level of 0, while no record fails even that.
    if (user == nullptr) return std::nullopt;
    const std::shared_ptr<TechData> tech = user->getTechData(id);
    if (!tech) return std::nullopt;
    return tech->getLevel();
}

// Returned by reference so that the setter can assign through it; it starts out empty.
ScienceConfig::LevelLookup& buildingLevelFunction() {
    // Never destroyed: the lookups read it on any thread until the end.
    static auto* const function = new ScienceConfig::LevelLookup();
    return *function;
}
}  // namespace

int ScienceConfig::getId() const { return _id; }
void ScienceConfig::setId(int id) { _id = id; }
int ScienceConfig::getLevel() const { return _level; }
void ScienceConfig::setLevel(int level) { _level = level; }
int ScienceConfig::getMaxLevel() const { return _maxLevel; }
void ScienceConfig::setMaxLevel(int maxLevel) { _maxLevel = maxLevel; }
std::string ScienceConfig::getConditionScience() const { return _conditionScience; }
void ScienceConfig::setConditionScience(std::string condition) { _conditionScience = std::move(condition); }
std::string ScienceConfig::getConditionBuilding() const { return _conditionBuilding; }
void ScienceConfig::setConditionBuilding(std::string condition) { _conditionBuilding = std::move(condition); }
double ScienceConfig::getWood() const { return _wood; }
void ScienceConfig::setWood(double wood) { _wood = wood; }
double ScienceConfig::getIron() const { return _iron; }
void ScienceConfig::setIron(double iron) { _iron = iron; }
double ScienceConfig::getFood() const { return _food; }
void ScienceConfig::setFood(double food) { _food = food; }
double ScienceConfig::getGold() const { return _gold; }
void ScienceConfig::setGold(double gold) { _gold = gold; }
double ScienceConfig::getStone() const { return _stone; }
void ScienceConfig::setStone(double stone) { _stone = stone; }
int ScienceConfig::getTime() const { return _time; }
void ScienceConfig::setTime(int time) { _time = time; }
int ScienceConfig::getHelpTime() const { return _helpTime; }
void ScienceConfig::setHelpTime(int helpTime) { _helpTime = helpTime; }
int ScienceConfig::getType() const { return _type; }
void ScienceConfig::setType(int type) { _type = type; }
std::string ScienceConfig::getPara1() const { return _para1; }
void ScienceConfig::setPara1(std::string para1) { _para1 = std::move(para1); }
std::string ScienceConfig::getPara2() const { return _para2; }
void ScienceConfig::setPara2(std::string para2) { _para2 = std::move(para2); }
int64_t ScienceConfig::getPower() const { return _power; }
void ScienceConfig::setPower(int64_t power) { _power = power; }
int ScienceConfig::getEXP() const { return _exp; }
void ScienceConfig::setEXP(int exp) { _exp = exp; }
// Refers to the record's own list, so the reference must not outlive the record, and a later
// setPreTechs changes what it shows.
const std::vector<TreeLineCondition>& ScienceConfig::getPreTechs() const { return _preTechs; }
void ScienceConfig::setPreTechs(std::vector<TreeLineCondition> preTechs) { _preTechs = std::move(preTechs); }
const std::vector<TreeLineCondition>& ScienceConfig::getPreBuildings() const { return _preBuildings; }
void ScienceConfig::setPreBuildings(std::vector<TreeLineCondition> preBuildings) {
    _preBuildings = std::move(preBuildings);
}

void ScienceConfig::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setConditionScience(try_get_string_value(row, "condition_science", ""));
    // Parsed from the text stored just above, so the order matters. The text setter does not
    // refresh the list: whoever changes the text later must set the list as well.
    setPreTechs(TreeLineCondition::getTreeLineConditions(getConditionScience()));
    setConditionBuilding(try_get_string_value(row, "condition_building", ""));
    setPreBuildings(TreeLineCondition::getTreeLineConditions(getConditionBuilding()));
    setLevel(try_get_int_value(row, "lv_science", 0));
    setMaxLevel(try_get_int_value(row, "lv_max", 0));
    setWood(try_get_double_value(row, "wood", 0.0));
    setIron(try_get_double_value(row, "iron", 0.0));
    setFood(try_get_double_value(row, "food", 0.0));
    setGold(try_get_double_value(row, "gold", 0.0));
    setStone(try_get_double_value(row, "stone", 0.0));
    setTime(try_get_int_value(row, "time", 0));
    setHelpTime(try_get_int_value(row, "help_time", 0));
    setType(try_get_int_value(row, "type", 0));
    setPower(try_get_longlong_value(row, "power", 0));
    setEXP(try_get_int_value(row, "exp", 0));
    setPara1(try_get_string_value(row, "para1", ""));
    setPara2(try_get_string_value(row, "para2", ""));
}

bool ScienceConfig::isPreTechsValid() const { return isPreTechsValid(LevelLookup(playerResearchLevel)); }

// Fetches the shared function on each call, so a newly installed one counts from the next check
// on, for records loaded earlier too.
bool ScienceConfig::isPreBuildingsValid() const { return isPreBuildingsValid(buildingLevelFunction()); }

void ScienceConfig::setBuildingLevelFunction(LevelLookup function) { buildingLevelFunction() = std::move(function); }

bool ScienceConfig::isPreTechsValid(const LevelLookup& researchLevel) const {
    return conditionsMet(getPreTechs(), researchLevel);
}

bool ScienceConfig::isPreBuildingsValid(const LevelLookup& buildingLevel) const {
    return conditionsMet(getPreBuildings(), buildingLevel);
}

// The flat seconds come off before the speed-up is applied, so the percentage works on what is
// left. With a time of 600 and a reduction of 100 the base is 500; with a reduction of 700 it is
// held at 0 rather than -100.
double ScienceConfig::getActualTime() const {
    const double time = static_cast<double>(getTime());
    const double reduction = getConfigEffectValue({EFFECT_RESEARCH_TIME_REDUCTION});
    const double base = time - reduction > 0.0 ? time - reduction : 0.0;
    return getConfigSpeedupPercentEffect(base, {EFFECT_RESEARCH_SPEEDUP});
}

// A missing controller is treated as a missing table: the map stays as it was and the caller gets
// no error.
void ScienceConfig::loadScienceConfig(ScienceConfigMap& map) {
    ConfigController* controller = ConfigController::getInstance();
    if (controller == nullptr) return;
    const ConfigController::ConfigDataPtr table = controller->getConfigDataMap(TABLE_NAME);
    if (table) game::config::loadOwnedRecordsFromTable<ScienceConfig>(map, *table);
}

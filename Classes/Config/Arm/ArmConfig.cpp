/*
 * Holds the table values of one kind of soldier or trap and works out what the current effects
 * make of them: training and healing time, load and batch limits. The plain getters return stored
 * numbers; the computed methods apply the effects at each call and never write the result back, so
 * a record stays valid when effects change. isTrap decides which effects count. The base of the
 * trap batch comes from a function registered through setTrapTrainingMaxFunction, that of the
 * soldier batch from the effect data. Loaded records go into a cache passed in by the caller.
 */
#include "Config/Arm/ArmConfig.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "Config/LanguageConfig.h"
#include "Config/RecordTable.h"
#include "Constants/ConfigUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Effect/EffectDataManager.h"

namespace {

// The function is empty until setTrapTrainingMaxFunction assigns one, so a reader has to test it
// before calling.
ArmConfig::TrapTrainingMaxFunction& trapTrainingMaxFunction() {
    // Never destroyed: the lookups read it on any thread until the end.
    static auto* const function = new ArmConfig::TrapTrainingMaxFunction();
    return *function;
}

// Toward zero, held inside 32 bits; effects pushed with extreme values must
// not overflow a batch limit.
int clampToInt(double value) {
    // This test must stay in front of the cast: NaN fails both comparisons below, and converting
    // it to int is undefined behaviour.
    if (std::isnan(value)) return 0;
    // Infinities are caught by these two bounds as well, so the cast only sees values strictly
    // inside the range. For example, 3000000000.0 gives 2147483647.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    // The cast drops the fraction: 2.7 gives 2 and -2.7 gives -2.
    return static_cast<int>(value);
}

// Adding as doubles keeps the sum of two ints exact, so 2147483647 + 1 is cut back to 2147483647
// instead of overflowing.
int clampedSum(int a, int b) { return clampToInt(static_cast<double>(a) + static_cast<double>(b)); }

// The building data's soldier batch base: effect 3010's value scaled by its
// own percent, taken as stored whatever their sign.
int baseTrainingMax() {
    EffectDataManager* effects = EffectDataManager::getInstance();
    // Without the manager, or without the effect's record, the base counts as 0 and only the extra
    // part remains in getTrainingMax.
    if (effects == nullptr) return 0;
    const std::shared_ptr<EffectData> effect = effects->getEffectData(ArmConfig::EFFECT_TRAINING_MAX);
    if (!effect) return 0;
    // A value of 200 with a percent of 10 gives 200 * 110 / 100 = 220. A percent of -100 gives 0,
    // and with a positive value anything lower gives a negative base, which is passed on.
    return clampToInt(effect->getEffectValue() * (effect->getEffectPercent() + 100.0) / 100.0);
}

int baseTrapTrainingMax() {
    const ArmConfig::TrapTrainingMaxFunction& function = trapTrainingMaxFunction();
    // As long as no function is registered the trap base is 0. Its result is used as it comes,
    // with no lower bound.
    return function ? function() : 0;
}

}  // namespace

int ArmConfig::getId() const { return _id; }
void ArmConfig::setId(int id) { _id = id; }
int ArmConfig::getType() const { return _type; }
void ArmConfig::setType(int type) { _type = type; }
int ArmConfig::getLevel() const { return _level; }
void ArmConfig::setLevel(int level) { _level = level; }
double ArmConfig::getAttack() const { return _attack; }
void ArmConfig::setAttack(double attack) { _attack = attack; }
double ArmConfig::getDefense() const { return _defense; }
void ArmConfig::setDefense(double defense) { _defense = defense; }
double ArmConfig::getHealth() const { return _health; }
void ArmConfig::setHealth(double health) { _health = health; }
double ArmConfig::getDuration() const { return _duration; }
void ArmConfig::setDuration(double duration) { _duration = duration; }
double ArmConfig::getSpeed() const { return _speed; }
void ArmConfig::setSpeed(double speed) { _speed = speed; }
int ArmConfig::getLoad() const { return _load; }
void ArmConfig::setLoad(int load) { _load = load; }
int ArmConfig::getUpkeep() const { return _upkeep; }
void ArmConfig::setUpkeep(int upkeep) { _upkeep = upkeep; }
int64_t ArmConfig::getPower() const { return _power; }
void ArmConfig::setPower(int64_t power) { _power = power; }
double ArmConfig::getAttackUp() const { return _attackUp; }
void ArmConfig::setAttackUp(double attackUp) { _attackUp = attackUp; }
double ArmConfig::getDefenseUp() const { return _defenseUp; }
void ArmConfig::setDefenseUp(double defenseUp) { _defenseUp = defenseUp; }
double ArmConfig::getHealthUp() const { return _healthUp; }
void ArmConfig::setHealthUp(double healthUp) { _healthUp = healthUp; }
double ArmConfig::getSpeedUp() const { return _speedUp; }
void ArmConfig::setSpeedUp(double speedUp) { _speedUp = speedUp; }
double ArmConfig::getLoadUp() const { return _loadUp; }
void ArmConfig::setLoadUp(double loadUp) { _loadUp = loadUp; }
double ArmConfig::getTimeHeal() const { return _timeHeal; }
void ArmConfig::setTimeHeal(double timeHeal) { _timeHeal = timeHeal; }
double ArmConfig::getResHeal() const { return _resHeal; }
void ArmConfig::setResHeal(double resHeal) { _resHeal = resHeal; }
double ArmConfig::getDamage1() const { return _damage1; }
void ArmConfig::setDamage1(double damage) { _damage1 = damage; }
double ArmConfig::getDamage2() const { return _damage2; }
void ArmConfig::setDamage2(double damage) { _damage2 = damage; }
double ArmConfig::getDamage3() const { return _damage3; }
void ArmConfig::setDamage3(double damage) { _damage3 = damage; }
double ArmConfig::getDamage4() const { return _damage4; }
void ArmConfig::setDamage4(double damage) { _damage4 = damage; }
double ArmConfig::getDamage5() const { return _damage5; }
void ArmConfig::setDamage5(double damage) { _damage5 = damage; }
double ArmConfig::getTimeTrain() const { return _timeTrain; }
void ArmConfig::setTimeTrain(double timeTrain) { _timeTrain = timeTrain; }
double ArmConfig::getWood() const { return _wood; }
void ArmConfig::setWood(double wood) { _wood = wood; }
double ArmConfig::getIron() const { return _iron; }
void ArmConfig::setIron(double iron) { _iron = iron; }
double ArmConfig::getFood() const { return _food; }
void ArmConfig::setFood(double food) { _food = food; }
double ArmConfig::getGold() const { return _gold; }
void ArmConfig::setGold(double gold) { _gold = gold; }
double ArmConfig::getStone() const { return _stone; }
void ArmConfig::setStone(double stone) { _stone = stone; }
double ArmConfig::getHealWood() const { return _healWood; }
void ArmConfig::setHealWood(double healWood) { _healWood = healWood; }
double ArmConfig::getHealIron() const { return _healIron; }
void ArmConfig::setHealIron(double healIron) { _healIron = healIron; }
double ArmConfig::getHealFood() const { return _healFood; }
void ArmConfig::setHealFood(double healFood) { _healFood = healFood; }
double ArmConfig::getHealGold() const { return _healGold; }
void ArmConfig::setHealGold(double healGold) { _healGold = healGold; }
double ArmConfig::getHealStone() const { return _healStone; }
void ArmConfig::setHealStone(double healStone) { _healStone = healStone; }
std::string ArmConfig::getNeedScience() const { return _needScience; }
void ArmConfig::setNeedScience(std::string needScience) { _needScience = std::move(needScience); }
std::string ArmConfig::getNeedBuilding() const { return _needBuilding; }
void ArmConfig::setNeedBuilding(std::string needBuilding) { _needBuilding = std::move(needBuilding); }

// Each column is read in the type of its field: power in 64 bits, load and upkeep as int, most
// other amounts as double. The science and building requirements are kept as raw text and not
// parsed here.
void ArmConfig::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setType(try_get_int_value(row, "type", 0));
    setLevel(try_get_int_value(row, "level", 0));
    setAttack(try_get_double_value(row, "attack", 0.0));
    setDefense(try_get_double_value(row, "defense", 0.0));
    setHealth(try_get_double_value(row, "health", 0.0));
    setDuration(try_get_double_value(row, "duration", 0.0));
    setSpeed(try_get_double_value(row, "speed", 0.0));
    setLoad(try_get_int_value(row, "load", 0));
    setUpkeep(try_get_int_value(row, "upkeep", 0));
    setPower(try_get_longlong_value(row, "power", 0));
    setAttackUp(try_get_double_value(row, "attack_up", 0.0));
    setDefenseUp(try_get_double_value(row, "defense_up", 0.0));
    setHealthUp(try_get_double_value(row, "health_up", 0.0));
    setSpeedUp(try_get_double_value(row, "speed_up", 0.0));
    setLoadUp(try_get_double_value(row, "load_up", 0.0));
    setTimeHeal(try_get_double_value(row, "time_heal", 0.0));
    setResHeal(try_get_double_value(row, "res_heal", 0.0));
    setDamage1(try_get_double_value(row, "damage1", 0.0));
    setDamage2(try_get_double_value(row, "damage2", 0.0));
    setDamage3(try_get_double_value(row, "damage3", 0.0));
    setDamage4(try_get_double_value(row, "damage4", 0.0));
    setDamage5(try_get_double_value(row, "damage5", 0.0));
    setTimeTrain(try_get_double_value(row, "time_train", 0.0));
    setWood(try_get_double_value(row, "wood", 0.0));
    setFood(try_get_double_value(row, "food", 0.0));
    setIron(try_get_double_value(row, "iron", 0.0));
    setGold(try_get_double_value(row, "gold", 0.0));
    setStone(try_get_double_value(row, "stone", 0.0));
    setHealWood(try_get_double_value(row, "heal_wood", 0.0));
    setHealFood(try_get_double_value(row, "heal_food", 0.0));
    setHealIron(try_get_double_value(row, "heal_iron", 0.0));
    setHealGold(try_get_double_value(row, "heal_gold", 0.0));
    setHealStone(try_get_double_value(row, "heal_stone", 0.0));
    setNeedScience(try_get_string_value(row, "need_science", ""));
    setNeedBuilding(try_get_string_value(row, "need_building", ""));
}

// Everything but TYPE_TRAP counts as a soldier, even a type for which getTypeName has no key of
// its own.
bool ArmConfig::isSoldier() const { return getType() != TYPE_TRAP; }

bool ArmConfig::isTrap() const { return getType() == TYPE_TRAP; }

std::string ArmConfig::getTypeName() const {
    // This key stays for each type outside 1 to 4, so the switch needs no error case.
    const char* key = "900004";
    switch (getType()) {
        case 1: key = "900000"; break;
        case 2: key = "900001"; break;
        case 3: key = "900002"; break;
        case 4: key = "900003"; break;
        default: break;
    }
    LanguageConfig* language = LanguageConfig::getInstance();
    // Without the language config the bare key is returned, so the result is not empty.
    return language != nullptr ? language->getString(key) : std::string(key);
}

double ArmConfig::getActualTimeTrain() const {
    // Only one speedup applies: the kind of record picks either the trap effect or the training
    // effect, never both.
    return getConfigSpeedupPercentEffect(getTimeTrain(), {isTrap() ? EFFECT_TRAP_SPEEDUP : EFFECT_TRAIN_SPEEDUP});
}

double ArmConfig::getActualTimeHeal() const {
    // No healing effect reaches a trap; its table value is returned unchanged.
    if (isTrap()) return getTimeHeal();
    return getConfigSpeedupPercentEffect(getTimeHeal(), {EFFECT_HEAL_SPEEDUP});
}

double ArmConfig::getActualLoad(bool withHero) const {
    // A trap ignores withHero and carries its plain table load.
    if (isTrap()) return getLoad();
    // Both effects go into one call, so the load is not scaled here in two rounds, one on top of
    // the other.
    if (withHero) return getConfigPositivePercentEffect(getLoad(), {EFFECT_LOAD, EFFECT_HERO_LOAD});
    return getConfigPositivePercentEffect(getLoad(), {EFFECT_LOAD});
}

int ArmConfig::getExtraTrainingMax() const {
    // The bonus belongs to soldiers. Both batch limits rely on this 0 when the record is a trap.
    if (isTrap()) return 0;
    // floor comes before the clamp and rounds down, not toward zero: 12.9 gives 12, but -0.5 gives
    // -1 where the cast alone would give 0.
    return clampToInt(std::floor(getConfigEffectValue({EFFECT_TRAINING_MAX})));
}

// The same effect id enters twice by different ways: the base from the effect data with its own
// percent, the extra from the config effect value. A base of 220 and an extra of 30 give 250; for
// a trap record only the base is left.
int ArmConfig::getTrainingMax() const { return clampedSum(baseTrainingMax(), getExtraTrainingMax()); }

int ArmConfig::getTrapTrainingMax() const {
    // With a base of 300 and an extra of 50, a trap record answers 300 and a soldier record 350.
    if (isTrap()) return baseTrapTrainingMax();
    return clampedSum(baseTrapTrainingMax(), getExtraTrainingMax());
}

// Fetches the table from the controller and hands it to loadArmConfigFromTable. If the cache, the
// controller or the table is missing, it returns without an error and leaves the cache as it was,
// so a caller cannot tell from the call that nothing was loaded.
void ArmConfig::loadArmConfig(ArmConfigMap* cache) {
    if (cache == nullptr) return;
    ConfigController* controller = ConfigController::getInstance();
    if (controller == nullptr) return;
    const ConfigController::ConfigDataPtr table = controller->getConfigDataMap(TABLE_NAME);
    if (table) loadArmConfigFromTable(cache, *table);
}

// Does the filling for loadArmConfig, and also serves a caller that already holds a table and does
// not need the controller. A null cache is ignored.
void ArmConfig::loadArmConfigFromTable(ArmConfigMap* cache, const ConfigController::ConfigData& table) {
    if (cache != nullptr) game::config::loadOwnedRecordsFromTable<ArmConfig>(*cache, table);
}

void ArmConfig::setTrapTrainingMaxFunction(TrapTrainingMaxFunction function) {
    // Replaces the earlier function for all records at once; an empty one brings the trap base
    // back to 0. No lock guards this assignment, so it has to be finished before another thread
    // asks for a trap limit.
    trapTrainingMaxFunction() = std::move(function);
}

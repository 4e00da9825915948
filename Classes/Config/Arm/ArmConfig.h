#pragma once
// One row of the table "arms": one troop or trap kind at one level, with its
// combat values, load, upkeep, power, training and healing costs and times and
// the research and building that unlock it. Beside its fields it computes what
// the player's effects change: training and healing times, load and batch
// limits. Records are read row by row on first lookup and kept by the table
// registry (ConfigManager::getArmConfig).
// GL thread only: records are read on lookup; no lock.

#include "Constants/RowTable.h"
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "Config/ConfigController.h"
#include "base/Value.h"

class ArmConfig;
using ArmConfigMap = std::unordered_map<int, ArmConfig*>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class ArmConfig final {
public:
    static constexpr const char* TABLE_NAME = "arms";
    // The kind class of traps; every other type is a soldier.
    static constexpr int TYPE_TRAP = 5;
    // Player effects read by the computed values.
    static constexpr int EFFECT_TRAIN_SPEEDUP = 3000;
    static constexpr int EFFECT_TRAINING_MAX = 3010;
    static constexpr int EFFECT_LOAD = 3030;
    static constexpr int EFFECT_HEAL_SPEEDUP = 3040;
    static constexpr int EFFECT_TRAP_SPEEDUP = 3070;
    static constexpr int EFFECT_HERO_LOAD = 10010;

    // The player's trap batch base (the trap capacity the player's buildings
    // give); the city's building data installs it.
    using TrapTrainingMaxFunction = std::function<int()>;

    ArmConfig() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getType() const;
    virtual void setType(int type);
    virtual int getLevel() const;
    virtual void setLevel(int level);
    virtual double getAttack() const;
    virtual void setAttack(double attack);
    virtual double getDefense() const;
    virtual void setDefense(double defense);
    virtual double getHealth() const;
    virtual void setHealth(double health);
    virtual double getDuration() const;
    virtual void setDuration(double duration);
    virtual double getSpeed() const;
    virtual void setSpeed(double speed);
    virtual int getLoad() const;
    virtual void setLoad(int load);
    virtual int getUpkeep() const;
    virtual void setUpkeep(int upkeep);
    virtual int64_t getPower() const;
    virtual void setPower(int64_t power);
    virtual double getAttackUp() const;
    virtual void setAttackUp(double attackUp);
    virtual double getDefenseUp() const;
    virtual void setDefenseUp(double defenseUp);
    virtual double getHealthUp() const;
    virtual void setHealthUp(double healthUp);
    virtual double getSpeedUp() const;
    virtual void setSpeedUp(double speedUp);
    virtual double getLoadUp() const;
    virtual void setLoadUp(double loadUp);
    virtual double getTimeHeal() const;
    virtual void setTimeHeal(double timeHeal);
    virtual double getResHeal() const;
    virtual void setResHeal(double resHeal);
    virtual double getDamage1() const;
    virtual void setDamage1(double damage);
    virtual double getDamage2() const;
    virtual void setDamage2(double damage);
    virtual double getDamage3() const;
    virtual void setDamage3(double damage);
    virtual double getDamage4() const;
    virtual void setDamage4(double damage);
    virtual double getDamage5() const;
    virtual void setDamage5(double damage);
    virtual double getTimeTrain() const;
    virtual void setTimeTrain(double timeTrain);
    virtual double getWood() const;
    virtual void setWood(double wood);
    virtual double getIron() const;
    virtual void setIron(double iron);
    virtual double getFood() const;
    virtual void setFood(double food);
    virtual double getGold() const;
    virtual void setGold(double gold);
    virtual double getStone() const;
    virtual void setStone(double stone);
    virtual double getHealWood() const;
    virtual void setHealWood(double healWood);
    virtual double getHealIron() const;
    virtual void setHealIron(double healIron);
    virtual double getHealFood() const;
    virtual void setHealFood(double healFood);
    virtual double getHealGold() const;
    virtual void setHealGold(double healGold);
    virtual double getHealStone() const;
    virtual void setHealStone(double healStone);
    // "research id;lowest level", empty when no research is needed.
    virtual std::string getNeedScience() const;
    virtual void setNeedScience(std::string needScience);
    // "building type;lowest level", empty when no building is needed.
    virtual std::string getNeedBuilding() const;
    virtual void setNeedBuilding(std::string needBuilding);

    // Every attribute with its default: "power" as 64 bits, the two conditions
    // as texts, the other counts as 32-bit integers, the rest as doubles.
    void fromValueMap(RowView row);

    bool isSoldier() const;
    bool isTrap() const;
    // The text of "900000" to "900003" for the types 1 to 4, else of "900004".
    std::string getTypeName() const;

    // Seconds for one unit after the player's effects (not rounded).
    double getActualTimeTrain() const;
    double getActualTimeHeal() const;
    // Load of one unit after effects; a joining hero adds his load effect.
    double getActualLoad(bool withHero) const;
    // Batch extras and limits after effects; traps get no extra.
    int getExtraTrainingMax() const;
    int getTrainingMax() const;
    int getTrapTrainingMax() const;

    // Reads every row of "arms" into the cache; the first record of an id
    // stays. Nothing in play calls these: the registry reads row by row.
    static void loadArmConfig(ArmConfigMap* cache);
    // An empty function gives a trap batch base of 0.
    static void setTrapTrainingMaxFunction(TrapTrainingMaxFunction function);

private:
    static void loadArmConfigFromTable(ArmConfigMap* cache, const ConfigController::ConfigData& table);
    int _id = 0;
    int _type = 0;
    int _level = 0;
    double _attack = 0.0;
    double _defense = 0.0;
    double _health = 0.0;
    double _duration = 0.0;
    double _speed = 0.0;
    int _load = 0;
    int _upkeep = 0;
    int64_t _power = 0;
    double _attackUp = 0.0;
    double _defenseUp = 0.0;
    double _healthUp = 0.0;
    double _speedUp = 0.0;
    double _loadUp = 0.0;
    double _timeHeal = 0.0;
    double _resHeal = 0.0;
    double _damage1 = 0.0;
    double _damage2 = 0.0;
    double _damage3 = 0.0;
    double _damage4 = 0.0;
    double _damage5 = 0.0;
    double _timeTrain = 0.0;
    double _wood = 0.0;
    double _iron = 0.0;
    double _food = 0.0;
    double _gold = 0.0;
    double _stone = 0.0;
    double _healWood = 0.0;
    double _healIron = 0.0;
    double _healFood = 0.0;
    double _healGold = 0.0;
    double _healStone = 0.0;
    std::string _needScience;
    std::string _needBuilding;
};

#pragma once
// One level of one research, a row of the table "science": its costs in the
// five resources, its time, the researches and buildings it needs and the
// values the research screens show. The row of research R at level L has the
// id R + L - 1. Records are read row by row on first lookup and kept by the
// table registry (ConfigManager::getScienceConfig).
// GL thread only: records are read on lookup; no lock.

#include "Constants/RowTable.h"
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Config/TreeLine/TreeLineCondition.h"
#include "base/Value.h"

class ScienceConfig;
using ScienceConfigMap = std::unordered_map<int, ScienceConfig*>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class ScienceConfig final {
public:
    static constexpr const char* TABLE_NAME = "science";
    // The player's flat research-time reduction (seconds) and research speed-up (percent).
    static constexpr int EFFECT_RESEARCH_TIME_REDUCTION = 2011;
    static constexpr int EFFECT_RESEARCH_SPEEDUP = 2010;

    ScienceConfig() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getLevel() const;
    virtual void setLevel(int level);
    virtual int getMaxLevel() const;
    virtual void setMaxLevel(int maxLevel);
    virtual std::string getConditionScience() const;
    virtual void setConditionScience(std::string condition);
    virtual std::string getConditionBuilding() const;
    virtual void setConditionBuilding(std::string condition);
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
    virtual int getTime() const;
    virtual void setTime(int time);
    virtual int getHelpTime() const;
    virtual void setHelpTime(int helpTime);
    virtual int getType() const;
    virtual void setType(int type);
    virtual std::string getPara1() const;
    virtual void setPara1(std::string para1);
    virtual std::string getPara2() const;
    virtual void setPara2(std::string para2);
    virtual int64_t getPower() const;
    virtual void setPower(int64_t power);
    virtual int getEXP() const;
    virtual void setEXP(int exp);
    virtual const std::vector<TreeLineCondition>& getPreTechs() const;
    virtual void setPreTechs(std::vector<TreeLineCondition> preTechs);
    virtual const std::vector<TreeLineCondition>& getPreBuildings() const;
    virtual void setPreBuildings(std::vector<TreeLineCondition> preBuildings);

    // Every key with its default; the level from "lv_science", the maximum
    // from "lv_max"; the conditions ("id;level|id;level") parsed into the
    // required researches and buildings.
    void fromValueMap(RowView row);

    // The level reached for a required id, or none when there is nothing of it.
    using LevelLookup = std::function<std::optional<int>(int id)>;

    // Whether the player's research record (GameUser::getTechData) of every
    // required id has reached its level; a research never started fails.
    bool isPreTechsValid() const;
    // Whether, for every required building type, the player's first building
    // of that type (lowest building id) has reached its level.
    bool isPreBuildingsValid() const;
    // The same checks over given levels (research id or building type to level).
    bool isPreTechsValid(const LevelLookup& researchLevel) const;
    bool isPreBuildingsValid(const LevelLookup& buildingLevel) const;

    // The level of the player's first building (lowest building id) of a
    // type, none when the player has no such building, installed by the
    // player's building store. Until installed (or when cleared with an empty
    // function) the player has no building, so every building requirement
    // fails.
    static void setBuildingLevelFunction(LevelLookup function);
    // The level's time in seconds after the player's flat reduction and
    // speed-up; never below 0, not rounded.
    double getActualTime() const;

    // Reads every row of "science" into the map; the first record of an id
    // stays. An absent table does nothing.
    static void loadScienceConfig(ScienceConfigMap& map);

private:
    int _id = 0;
    int _level = 0;
    int _maxLevel = 0;
    std::string _conditionScience;
    std::string _conditionBuilding;
    double _wood = 0.0;
    double _iron = 0.0;
    double _food = 0.0;
    double _gold = 0.0;
    double _stone = 0.0;
    int _time = 0;
    int _helpTime = 0;
    int _type = 0;
    std::string _para1;
    std::string _para2;
    int64_t _power = 0;
    int _exp = 0;
    std::vector<TreeLineCondition> _preTechs;
    std::vector<TreeLineCondition> _preBuildings;
};

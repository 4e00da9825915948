#pragma once
// One row of the table "building": one building type at one level, with what
// reaching the level costs and needs, what it gives, its demolition time and
// four parameter lists whose meaning depends on the type. The class holds the
// whole table in id order; the row of type T at level L has the id T + L - 1.
// The table load fills the table on its thread; pushes then replace rows
// on the GL thread. No lock.

#include "Constants/RowTable.h"
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Config/ConfigController.h"
#include "Constants/ResourceType.h"
#include "base/Value.h"

class BuildingConfig;
using BuildingConfigMap = std::map<int, std::shared_ptr<BuildingConfig>>;

// One deposit offer of the gold store: the values at one index of "para1" to
// "para4"; the store shows the third as a time and the fourth as a rate.
struct DepositConfig {
    double para1 = 0.0;
    double para2 = 0.0;
    double para3 = 0.0;
    double para4 = 0.0;
};

// Final: records are freed through their own type, so no virtual destructor is needed.
class BuildingConfig final {
public:
    static constexpr const char* TABLE_NAME = "building";
    static constexpr int TYPE_TRAP_CAPACITY = 101700;
    static constexpr int TYPE_FOOD = 101800;
    static constexpr int TYPE_IRON = 101900;
    static constexpr int TYPE_WOOD = 102000;
    static constexpr int TYPE_STONE = 102500;
    static constexpr int TYPE_GOLD_STORE = 102900;
    // Effects on build and demolition times: a flat cut, then a speed-up percent.
    static constexpr int EFFECT_BUILD_TIME_VALUE = 2001;
    static constexpr int EFFECT_BUILD_TIME_PERCENT = 2000;

    // Another building the level needs: its type at this level or higher.
    struct PreBuilding {
        int type = 0;
        int level = 0;
    };
    // An item the player must own, at least this many.
    struct PreItem {
        int itemId = 0;
        int count = 0;
    };

    // The player's highest level among the standing buildings of a type, 0 when
    // the player has none; the city's building data installs it.
    using HighestLevelFunction = std::function<int(int buildingType)>;

    BuildingConfig() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getType() const;
    virtual void setType(int type);
    virtual std::string getBuild() const;
    virtual void setBuild(std::string build);
    virtual std::string getItem() const;
    virtual void setItem(std::string item);
    virtual int getLevel() const;
    virtual void setLevel(int level);
    virtual int getWood() const;
    virtual void setWood(int wood);
    virtual int getFood() const;
    virtual void setFood(int food);
    virtual int getIron() const;
    virtual void setIron(int iron);
    virtual int getGold() const;
    virtual void setGold(int gold);
    virtual int getStone() const;
    virtual void setStone(int stone);
    virtual int getTime() const;
    virtual void setTime(int time);
    virtual int getTimeTrain() const;
    virtual void setTimeTrain(int timeTrain);
    virtual int getEXP() const;
    virtual void setEXP(int exp);
    virtual int64_t getPower() const;
    virtual void setPower(int64_t power);
    virtual int getNum() const;
    virtual void setNum(int num);
    virtual int getDestroyTime() const;
    virtual void setDestroyTime(int destroyTime);
    virtual int getReward() const;
    virtual void setReward(int reward);
    virtual double getHelpTime() const;
    virtual void setHelpTime(double helpTime);
    virtual std::string getPara1() const;
    virtual void setPara1(std::string para1);
    virtual std::string getPara2() const;
    virtual void setPara2(std::string para2);
    virtual std::string getPara3() const;
    virtual void setPara3(std::string para3);
    virtual std::string getPara4() const;
    virtual void setPara4(std::string para4);
    virtual std::string getParaExtra() const;
    virtual void setParaExtra(std::string paraExtra);
    virtual std::vector<double> getPara1Vector() const;
    virtual std::vector<double> getPara2Vector() const;
    virtual std::vector<double> getPara3Vector() const;
    virtual std::vector<double> getPara4Vector() const;
    virtual double getDollar() const;
    virtual void setDollar(double dollar);

    const std::vector<PreBuilding>& getPreBuildingConditions() const;
    const std::vector<PreItem>& getPreItemConditions() const;
    const std::vector<DepositConfig>& getDepositConfigs() const;

    // Every attribute with its default; "build" and "item" give the condition
    // pairs, "para1" to "para4" their number lists, the gold store its offers.
    void fromValueMap(RowView row);

    // Build and demolition seconds after the player's effects (not rounded).
    double getActualTime() const;
    double getActualDestroyTime() const;
    // The level's cost in the resource; 0 for a value outside 1 to 5.
    int getResource(ResourceType type) const;
    // True when the player's user data has arrived and this level's purchase
    // amount is above the player's highest single purchase.
    bool isLockForUpgrade() const;
    bool isResource() const;
    bool isDefense() const;

    // Fills the table from "building"; the first record of an id stays.
    static void loadBuildingConfig();
    static const BuildingConfigMap& getBuildingConfigs();
    static std::shared_ptr<BuildingConfig> getBuildingConfig(int id);
    // The row of type + level - 1; null when that id lies outside 32 bits.
    static std::shared_ptr<BuildingConfig> getBuildingConfig(int type, int level);
    // A pushed row: replaces the record of its id; holders of the old record
    // keep reading it.
    static void addBuildingConfig(const engine::ValueMap& row);
    // Whether the player's buildings meet the level's pre-building conditions;
    // true when the level or its conditions are absent.
    static bool isPreBuildingsValid(int type, int level);
    // An empty function counts every building type as absent.
    static void setHighestLevelFunction(HighestLevelFunction function);
    // Counts the loads, adds and emptyings of the table: what is worked out
    // from its rows holds while it stays the same.
    static uint64_t getTableGeneration();

private:
    friend class ConfigManager;
    // Empties the table: the engine's reset, through the table manager.
    static void clearBuildingConfigs();

    double effectAdjusted(int seconds) const;

    int _id = 0;
    int _type = 0;
    std::string _build;
    std::string _item;
    int _level = 0;
    int _wood = 0;
    int _food = 0;
    int _iron = 0;
    int _gold = 0;
    int _stone = 0;
    int _time = 0;
    int _timeTrain = 0;
    int _exp = 0;
    int64_t _power = 0;
    int _num = 0;
    int _destroyTime = 0;
    int _reward = 0;
    double _helpTime = 0.0;
    std::string _para1;
    std::string _para2;
    std::string _para3;
    std::string _para4;
    std::string _paraExtra;
    std::vector<double> _para1Vector;
    std::vector<double> _para2Vector;
    std::vector<double> _para3Vector;
    std::vector<double> _para4Vector;
    double _dollar = 0.0;

    std::vector<PreBuilding> _preBuildings;
    std::vector<PreItem> _preItems;
    std::vector<DepositConfig> _depositConfigs;
    // The numbers of "build" and "item", pair after pair.
    std::vector<int> _buildNumbers;
    std::vector<int> _itemNumbers;
};

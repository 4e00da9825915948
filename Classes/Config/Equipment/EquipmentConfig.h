#pragma once
// The rules of one forgeable piece of the table "equipment", and the forging
// rules of the smithy: whether the player may forge a piece now, its gold
// cost, the forge time for the chosen materials and the chance of each result
// quality for the qualities of the chosen materials. The class holds the table
// in id order.
// The table load fills the table on its thread; pushes then replace rows
// on the GL thread. No lock.

#include "Constants/RowTable.h"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Config/ConfigController.h"
#include "base/Value.h"

class EquipmentConfig;
class RateEquipmentConfig;
using EquipmentConfigMap = std::map<int, std::shared_ptr<EquipmentConfig>>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class EquipmentConfig final {
public:
    static constexpr const char* TABLE_NAME = "equipment";

    // Quality of a forged piece, 0 (lowest) to 5; material colours use the same numbers.
    enum EquipmentColor : int32_t { COLOR_0 = 0, COLOR_1 = 1, COLOR_2 = 2, COLOR_3 = 3, COLOR_4 = 4, COLOR_5 = 5 };
    static constexpr int COLOR_COUNT = 6;

    using EquipmentRates = std::map<EquipmentColor, float>;
    using ColorCount = std::pair<EquipmentColor, int>;

    // Effects on the forge time: a flat reduction in seconds and a speed-up in percent.
    static constexpr int EFFECT_FORGE_TIME_REDUCTION = 2051;
    static constexpr int EFFECT_FORGE_SPEEDUP = 2050;
    // Data-config row of the forge time: k6 seconds per level and factor, k7 the shortest time.
    static constexpr const char* DATA_CONFIG_FORGE_TIME = "max_num_2";

    EquipmentConfig() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getType() const;
    virtual void setType(int type);
    // Hero level needed to forge the piece; also a factor of the forge time.
    virtual int getLevel() const;
    virtual void setLevel(int level);
    virtual int getGold() const;
    virtual void setGold(int gold);
    virtual const std::vector<int>& getEffect() const;
    virtual void setEffect(const std::vector<int>& effect);
    // Material kinds needed, compared with the material's type.
    virtual const std::vector<int>& getMaterial() const;
    virtual void setMaterial(const std::vector<int>& material);
    // Pieces needed of each material kind, at the same positions.
    virtual const std::vector<int>& getNum() const;
    virtual void setNum(const std::vector<int>& num);
    virtual const std::vector<int>& getTime() const;
    virtual void setTime(const std::vector<int>& time);
    // Effect values at quality 0 ... 5, one value per effect in effect order.
    virtual const std::vector<double>& getValue1() const;
    virtual void setValue1(const std::vector<double>& value);
    virtual const std::vector<double>& getValue2() const;
    virtual void setValue2(const std::vector<double>& value);
    virtual const std::vector<double>& getValue3() const;
    virtual void setValue3(const std::vector<double>& value);
    virtual const std::vector<double>& getValue4() const;
    virtual void setValue4(const std::vector<double>& value);
    virtual const std::vector<double>& getValue5() const;
    virtual void setValue5(const std::vector<double>& value);
    virtual const std::vector<double>& getValue6() const;
    virtual void setValue6(const std::vector<double>& value);
    // value1 ... value6 joined: the value of effect e at quality q is at
    // q * (number of effects) + e.
    virtual const std::vector<double>& getValueIds() const;
    virtual void setValueIds(const std::vector<double>& valueIds);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual std::string getDescription() const;
    virtual void setDescription(std::string description);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);
    virtual int getTabType() const;
    virtual void setTabType(int tabType);
    virtual std::string getTabName() const;
    virtual void setTabName(std::string tabName);
    virtual std::string getTabIcon() const;
    virtual void setTabIcon(std::string tabIcon);
    virtual std::string getTypeName() const;
    virtual void setTypeName(std::string typeName);
    virtual std::string getTypeIcon() const;
    virtual void setTypeIcon(std::string typeIcon);

    // Lists are the "|"-pieces of their columns; a missing column gives an
    // empty list, an empty text the single entry 0.
    void fromValueMap(RowView row);

    // Whether the player may forge the piece now: the hero's level reaches the
    // piece's level, the forge queue is idle and the owned materials (of any
    // colour) of every needed kind reach the needed count. No hero, or a
    // needed kind without a count, answers false. The gold is not checked.
    bool canForge();
    // Seconds to forge with these material pieces (one id per piece): the
    // time of "max_num_2" scaled by the colours of all pieces but the highest
    // one and by the level, at least the shortest time, then the player's
    // effects 2051 (seconds off) and 2050 (percent faster). 0 for no known
    // pieces or no "max_num_2"; no lower bound after the effects.
    double getActualTime(const std::vector<int>& materialIds) const;
    double getActualGold() const;

    // Fills the table from "equipment"; the first record of an id stays.
    static void loadEquipmentConfig();
    static const EquipmentConfigMap& getEquipmentConfigs();
    // Null when the table lacks the id.
    static std::shared_ptr<EquipmentConfig> getEquipmentConfig(int id);
    // A pushed record: replaces any record of its id.
    static void addEquipmentConfig(const engine::ValueMap& row);
    // Whether any piece of the table passes canForge.
    static bool canForgeAny();
    // The chance in percent of each of the six result qualities for the number
    // of chosen pieces per quality (keys 0 to 5): the counts, read from the
    // lowest quality used and on past 5 to 0, pick the first forge-rate row of
    // that pattern. Counts keyed otherwise log the assertion line; no row, or
    // such counts, give six zero chances.
    static EquipmentRates getEquipmentRates(const std::map<int, int>& counts);
    // The six qualities with the row's rate i at the quality of pair i; six
    // zeros without a row or without exactly six pairs.
    static EquipmentRates packEquipmentRates(const std::vector<ColorCount>& pairs,
                                             const std::shared_ptr<RateEquipmentConfig>& rate);

private:
    friend class ConfigManager;
    // Empties the table: the engine's reset, through the table manager.
    static void clearEquipmentConfigs();

    int _id = 0;
    int _type = 0;
    int _level = 0;
    int _gold = 0;
    std::vector<int> _effect;
    std::vector<int> _material;
    std::vector<int> _num;
    std::vector<int> _time;
    std::vector<double> _value1;
    std::vector<double> _value2;
    std::vector<double> _value3;
    std::vector<double> _value4;
    std::vector<double> _value5;
    std::vector<double> _value6;
    std::vector<double> _valueIds;
    std::string _name;
    std::string _description;
    std::string _icon;
    int _tabType = 0;
    std::string _tabName;
    std::string _tabIcon;
    std::string _typeName;
    std::string _typeIcon;
};

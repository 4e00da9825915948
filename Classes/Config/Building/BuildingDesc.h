#pragma once
// One row of the table "building_des": the texts, pictures, information tables
// and award lines of one building type, with the type's level range taken
// from the building level table. Built on first lookup by the city layout
// manager, keyed by the building type.
// GL thread only; no lock.

#include "Constants/RowTable.h"
#include <memory>
#include <string>
#include <vector>

#include "base/Value.h"

// One information table of the building detail screen, parsed from a text
// "title;cell;cell|title;cell...": each group is one column.
struct InfoTable {
    // Cells after the title, as counted in the last group parsed.
    int valueCount = 0;
    int groupCount = 0;
    std::vector<std::string> titles;
    // All other cells, group after group.
    std::vector<std::string> values;
};

// One award line of the upgrade screen: its icon, text key and the amount per
// building level (level 1 first).
struct AwardInfo {
    std::string icon;
    std::string textKey;
    std::vector<std::string> levelValues;
};

// Final: records are freed through their own type, so no virtual destructor is needed.
class BuildingDesc final {
public:
    static constexpr const char* TABLE_NAME = "building_des";
    // Answer of the level lookups when no level exists.
    static constexpr int NO_LEVEL = 2147483647;

    // Display kind of one column of an information table: 1 number with
    // thousands separators, 2 percentage, 3 text.
    struct TypeInfo {
        int type = 0;
    };

    BuildingDesc();
    BuildingDesc(const BuildingDesc&) = delete;
    BuildingDesc& operator=(const BuildingDesc&) = delete;

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual std::string getDescription() const;
    virtual void setDescription(std::string description);
    virtual std::string getTips() const;
    virtual void setTips(std::string tips);
    virtual std::string getDescFunction() const;
    virtual void setDescFunction(std::string descFunction);
    virtual std::string getDesMore() const;
    virtual void setDesMore(std::string desMore);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);
    virtual std::string getBuilding() const;
    virtual void setBuilding(std::string building);
    virtual std::string getTab() const;
    virtual void setTab(std::string tab);
    virtual std::string getInfUpgrade() const;
    virtual void setInfUpgrade(std::string infUpgrade);
    virtual std::string getInfMore() const;
    virtual void setInfMore(std::string infMore);
    virtual std::string getInfExtra() const;
    virtual void setInfExtra(std::string infExtra);
    virtual std::string getInfExtra1() const;
    virtual void setInfExtra1(std::string infExtra1);
    virtual std::string getTypeInfo() const;
    virtual void setTypeInfo(std::string typeInfo);
    virtual std::string getUpgradeReward() const;
    virtual void setUpgradeReward(std::string upgradeReward);
    virtual int getMove() const;
    virtual void setMove(int move);
    virtual const std::vector<std::string>& getTabs() const;
    virtual void setTabs(std::vector<std::string> tabs);
    virtual const std::vector<std::string>& getUpgradeInfos() const;
    virtual void setUpgradeInfos(std::vector<std::string> upgradeInfos);
    // The record owns its tables: a setter frees the table it replaces and
    // takes the new one; a null table is replaced by an empty one.
    virtual InfoTable* getInfoTable() const;
    virtual void setInfoTable(InfoTable* table);
    virtual InfoTable* getInfoTableExtra() const;
    virtual void setInfoTableExtra(InfoTable* table);
    virtual InfoTable* getInfoTableExtra1() const;
    virtual void setInfoTableExtra1(InfoTable* table);
    virtual const std::vector<TypeInfo>& getTypeInfos() const;
    virtual void setTypeInfos(std::vector<TypeInfo> typeInfos);
    virtual const std::vector<std::string>& getUpgradeRewards() const;
    virtual void setUpgradeRewards(std::vector<std::string> upgradeRewards);
    virtual int getMaxLevel() const;
    virtual void setMaxLevel(int maxLevel);
    virtual int getMinLevel() const;
    virtual void setMinLevel(int minLevel);

    const std::vector<AwardInfo>& getAwardInfos() const;

    // Every attribute with its default, then the award infos, the three
    // information tables, the upgrade rewards and the level range of the type
    // in the building level table (0 and NO_LEVEL when it has no rows).
    void fromValueMap(RowView row);

    // The icon name followed by ".epng".
    std::string getIconPath() const;
    // The value of the level in the first information table; a level outside
    // the type's range is logged as an assertion; 0 when no value stands there.
    int getWallDefensiveCapacity(int level) const;
    // The first higher level, up to the highest, whose capacity differs from
    // that of the level; NO_LEVEL when none does.
    int getNextDefensiveCapacityWallLevel(int level) const;

    // The text key of the resource a producer type (as decimal text) makes;
    // empty for any other type.
    static std::string getResourceName(const std::string& buildingType);

    // The award lines of an "inf_upgrade" text, one per "|" group
    // "icon;textKey;value...": no lines for an empty text.
    static std::vector<AwardInfo> parseAwardInfos(const std::string& text);
    // Refills the table from an information text; an empty text leaves it empty.
    static void parseInfoTable(const std::string& text, InfoTable& table);

private:
    int _id = 0;
    std::string _name;
    std::string _description;
    std::string _tips;
    std::string _descFunction;
    std::string _desMore;
    std::string _icon;
    std::string _building;
    std::string _tab;
    std::string _infUpgrade;
    std::string _infMore;
    std::string _infExtra;
    std::string _infExtra1;
    std::string _typeInfo;
    std::string _upgradeReward;
    int _move = 0;
    std::vector<std::string> _tabs;
    std::vector<std::string> _upgradeInfos;
    std::unique_ptr<InfoTable> _infoTable;
    std::unique_ptr<InfoTable> _infoTableExtra;
    std::unique_ptr<InfoTable> _infoTableExtra1;
    std::vector<TypeInfo> _typeInfos;
    std::vector<std::string> _upgradeRewards;
    int _maxLevel = 0;
    int _minLevel = NO_LEVEL;

    std::vector<AwardInfo> _awardInfos;
};

/*
 * Turns one raw row of building texts into a record and answers level questions from it.
 * fromValueMap first stores the plain columns, then derives the award lines, information tables
 * and rewards from the stored texts, and last takes the level range from the building level table.
 * The wall lookups read the first information table and that range, so they give useful answers
 * only after fromValueMap has run. The parsers are static and keep no state of their own.
 */
#include "Config/Building/BuildingDesc.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "Config/Building/BuildingConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"
#include "base/Log.h"

namespace {
// Takes ownership of the table. The slot never becomes null, which fromValueMap and the wall
// lookups rely on when they dereference it without a check. Passing the table already installed
// must change nothing, because reset with the same pointer would delete it and leave the slot
// dangling.
void installTable(std::unique_ptr<InfoTable>& slot, InfoTable* table) {
    if (table == slot.get()) return;
    slot.reset(table != nullptr ? table : new InfoTable());
}

}  // namespace

BuildingDesc::BuildingDesc()
    : _infoTable(new InfoTable()), _infoTableExtra(new InfoTable()), _infoTableExtra1(new InfoTable()) {}

int BuildingDesc::getId() const { return _id; }
void BuildingDesc::setId(int id) { _id = id; }
std::string BuildingDesc::getName() const { return _name; }
void BuildingDesc::setName(std::string name) { _name = std::move(name); }
std::string BuildingDesc::getDescription() const { return _description; }
void BuildingDesc::setDescription(std::string description) { _description = std::move(description); }
std::string BuildingDesc::getTips() const { return _tips; }
void BuildingDesc::setTips(std::string tips) { _tips = std::move(tips); }
std::string BuildingDesc::getDescFunction() const { return _descFunction; }
void BuildingDesc::setDescFunction(std::string descFunction) { _descFunction = std::move(descFunction); }
std::string BuildingDesc::getDesMore() const { return _desMore; }
void BuildingDesc::setDesMore(std::string desMore) { _desMore = std::move(desMore); }
std::string BuildingDesc::getIcon() const { return _icon; }
void BuildingDesc::setIcon(std::string icon) { _icon = std::move(icon); }
std::string BuildingDesc::getBuilding() const { return _building; }
void BuildingDesc::setBuilding(std::string building) { _building = std::move(building); }
std::string BuildingDesc::getTab() const { return _tab; }
void BuildingDesc::setTab(std::string tab) { _tab = std::move(tab); }
std::string BuildingDesc::getInfUpgrade() const { return _infUpgrade; }
void BuildingDesc::setInfUpgrade(std::string infUpgrade) { _infUpgrade = std::move(infUpgrade); }
std::string BuildingDesc::getInfMore() const { return _infMore; }
void BuildingDesc::setInfMore(std::string infMore) { _infMore = std::move(infMore); }
std::string BuildingDesc::getInfExtra() const { return _infExtra; }
void BuildingDesc::setInfExtra(std::string infExtra) { _infExtra = std::move(infExtra); }
std::string BuildingDesc::getInfExtra1() const { return _infExtra1; }
void BuildingDesc::setInfExtra1(std::string infExtra1) { _infExtra1 = std::move(infExtra1); }
std::string BuildingDesc::getTypeInfo() const { return _typeInfo; }
void BuildingDesc::setTypeInfo(std::string typeInfo) { _typeInfo = std::move(typeInfo); }
std::string BuildingDesc::getUpgradeReward() const { return _upgradeReward; }
void BuildingDesc::setUpgradeReward(std::string upgradeReward) { _upgradeReward = std::move(upgradeReward); }
int BuildingDesc::getMove() const { return _move; }
void BuildingDesc::setMove(int move) { _move = move; }
const std::vector<std::string>& BuildingDesc::getTabs() const { return _tabs; }
void BuildingDesc::setTabs(std::vector<std::string> tabs) { _tabs = std::move(tabs); }
const std::vector<std::string>& BuildingDesc::getUpgradeInfos() const { return _upgradeInfos; }
void BuildingDesc::setUpgradeInfos(std::vector<std::string> upgradeInfos) { _upgradeInfos = std::move(upgradeInfos); }
// The pointer is borrowed: it dies with the record or when setInfoTable installs another table.
// fromValueMap refills the table in place, so the pointer then stays valid but shows new contents.
InfoTable* BuildingDesc::getInfoTable() const { return _infoTable.get(); }
void BuildingDesc::setInfoTable(InfoTable* table) { installTable(_infoTable, table); }
InfoTable* BuildingDesc::getInfoTableExtra() const { return _infoTableExtra.get(); }
void BuildingDesc::setInfoTableExtra(InfoTable* table) { installTable(_infoTableExtra, table); }
InfoTable* BuildingDesc::getInfoTableExtra1() const { return _infoTableExtra1.get(); }
void BuildingDesc::setInfoTableExtra1(InfoTable* table) { installTable(_infoTableExtra1, table); }
const std::vector<BuildingDesc::TypeInfo>& BuildingDesc::getTypeInfos() const { return _typeInfos; }
void BuildingDesc::setTypeInfos(std::vector<TypeInfo> typeInfos) { _typeInfos = std::move(typeInfos); }
const std::vector<std::string>& BuildingDesc::getUpgradeRewards() const { return _upgradeRewards; }
void BuildingDesc::setUpgradeRewards(std::vector<std::string> upgradeRewards) {
    _upgradeRewards = std::move(upgradeRewards);
}
int BuildingDesc::getMaxLevel() const { return _maxLevel; }
void BuildingDesc::setMaxLevel(int maxLevel) { _maxLevel = maxLevel; }
int BuildingDesc::getMinLevel() const { return _minLevel; }
void BuildingDesc::setMinLevel(int minLevel) { _minLevel = minLevel; }

const std::vector<AwardInfo>& BuildingDesc::getAwardInfos() const { return _awardInfos; }

void BuildingDesc::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setName(try_get_string_value(row, "name", ""));
    setDescription(try_get_string_value(row, "description", ""));
    setTips(try_get_string_value(row, "tips", ""));
    setDescFunction(try_get_string_value(row, "des_fuction", ""));
    setDesMore(try_get_string_value(row, "des_more", ""));
    setIcon(try_get_string_value(row, "icon", ""));
    setBuilding(try_get_string_value(row, "building", ""));
    setTab(try_get_string_value(row, "tab", ""));
    setInfUpgrade(try_get_string_value(row, "inf_upgrade", ""));
    setInfMore(try_get_string_value(row, "inf_more", ""));
    setInfExtra(try_get_string_value(row, "inf_extra", ""));
    setInfExtra1(try_get_string_value(row, "inf_extra1", ""));
    setTypeInfo(try_get_string_value(row, "type_inf", ""));
    setUpgradeReward(try_get_string_value(row, "upgrade_reward", ""));
    setMove(try_get_int_value(row, "move", 0));

    _awardInfos = parseAwardInfos(_infUpgrade);

    parseInfoTable(_infMore, *_infoTable);
    parseInfoTable(_infExtra, *_infoTableExtra);
    parseInfoTable(_infExtra1, *_infoTableExtra1);

    // The setter runs only for a non-empty text, so without this clear a refilled record would
    // keep the rewards of its former row.
    _upgradeRewards.clear();
    if (!_upgradeReward.empty()) setUpgradeRewards(string_split(_upgradeReward, ";"));

    // Needs _id, set above, to pick the type's rows. Levels 1, 2 and 3 give a maximum of 3 and a
    // minimum of 1. The minimum starts at the largest int so that the first row found lowers it;
    // with no rows it stays above the maximum, and every level then counts as outside the range.
    int maxLevel = 0;
    int minLevel = NO_LEVEL;
    for (const auto& entry : BuildingConfig::getBuildingConfigs()) {
        if (!entry.second || entry.second->getType() != _id) continue;
        maxLevel = std::max(maxLevel, entry.second->getLevel());
        minLevel = std::min(minLevel, entry.second->getLevel());
    }
    setMaxLevel(maxLevel);
    setMinLevel(minLevel);
}

std::string BuildingDesc::getIconPath() const { return _icon + ".epng"; }

int BuildingDesc::getWallDefensiveCapacity(int level) const {
    if (level < _minLevel || level > _maxLevel) ENGINE_ASSERT_LOG();
    const InfoTable& table = *_infoTable;
    // Skips the first column and takes the level's cell in the second, so the first and last
    // groups need equally many cells. For "Level;1;2;3|Wall;10;20;30" valueCount is 3, and level 2
    // gives index 3 + 2 - 1 = 4, the value 20. With a single column, levels from 1 up find no
    // value and give 0. The sum is made in 64 bits because a huge level would overflow an int.
    const int64_t index = static_cast<int64_t>(table.valueCount) + level - 1;
    if (index < 0 || index >= static_cast<int64_t>(table.values.size())) return 0;
    return engine::Value(table.values[static_cast<std::size_t>(index)]).asInt();
}

int BuildingDesc::getNextDefensiveCapacityWallLevel(int level) const {
    const int reference = getWallDefensiveCapacity(level);
    // Levels whose place lies before the first value all read 0, as the given
    // level then does: start after them, so a far-off level cannot stall.
    int64_t next = static_cast<int64_t>(level) + 1;
    // The lowest start is the level whose index is 0: with a valueCount of 3 that is level -2,
    // since 3 - 2 - 1 = 0.
    next = std::max<int64_t>(next, 1 - static_cast<int64_t>(_infoTable->valueCount));
    // Levels with an equal capacity are passed over: capacities 10, 10 and 15 for levels 1 to 3
    // make level 1 answer 3. From the highest level on, the loop does not run at all.
    for (; next <= _maxLevel; ++next) {
        if (getWallDefensiveCapacity(static_cast<int>(next)) != reference) return static_cast<int>(next);
    }
    return NO_LEVEL;
}

// For example, "a;k;5;10|b" gives two lines: icon "a" with text key "k" and the values 5 and 10
// for levels 1 and 2, then icon "b" with no key and no values.
std::vector<AwardInfo> BuildingDesc::parseAwardInfos(const std::string& text) {
    std::vector<AwardInfo> awards;
    if (text.empty()) return awards;
    for (const std::string& group : string_split(text, "|")) {
        const std::vector<std::string> parts = string_split(group, ";");
        // A group without ";" gives its only part as icon and an empty text key.
        AwardInfo award;
        if (!parts.empty()) award.icon = parts[0];
        if (parts.size() > 1) award.textKey = parts[1];
        if (parts.size() > 2) award.levelValues.assign(parts.begin() + 2, parts.end());
        awards.push_back(std::move(award));
    }
    return awards;
}

void BuildingDesc::parseInfoTable(const std::string& text, InfoTable& table) {
    // Assigning a fresh table drops old titles, cells and counts, which the loop below would
    // otherwise add to.
    table = InfoTable();
    if (text.empty()) return;
    for (const std::string& group : string_split(text, "|")) {
        const std::vector<std::string> cells = string_split(group, ";");
        table.titles.push_back(cells.empty() ? std::string() : cells.front());
        // Restarts for each group, so the count left at the end is that of the last one.
        // "A;1;2|B;50;80" ends with valueCount 2, groupCount 2 and the values 1, 2, 50, 80; while
        // all groups are equally long, cell r of column c, both from 0, is at c * valueCount + r.
        table.valueCount = 0;
        table.groupCount = static_cast<int>(table.titles.size());
        for (std::size_t i = 1; i < cells.size(); ++i) {
            ++table.valueCount;
            table.values.push_back(cells[i]);
        }
    }
}

// Compares the exact text, so a type held as a number must first be written as plain decimal
// digits.
std::string BuildingDesc::getResourceName(const std::string& buildingType) {
    if (buildingType == "100900") return "900404";
    if (buildingType == "101800") return "900403";
    if (buildingType == "101900") return "900402";
    if (buildingType == "102000") return "900401";
    return "";
}

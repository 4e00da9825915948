#pragma once
// One lord skill, a row of the table "skill_des": its texts, tree cell, tree
// (lord skills or monster skills), unlock condition and per-level values, and
// the connector lines that start at it. The table is read whole at start into
// a map owned by the table registry (ConfigManager::getSkillDesc); the lines
// are derived from the conditions right after.
// Any thread: the map is filled once by the table load's thread, then read on the GL thread.

#include "Constants/RowTable.h"
#include <string>
#include <unordered_map>
#include <vector>

#include "Config/ConfigController.h"
#include "Config/TreeLine/TreeLineCondition.h"
#include "Config/TreeLine/TreeLineInfo.h"
#include "base/Value.h"

class SkillDesc;
using SkillDescMap = std::unordered_map<int, SkillDesc*>;

// Final: records are freed through their own type, so no virtual destructor is needed.
class SkillDesc final {
public:
    static constexpr const char* TABLE_NAME = "skill_des";
    static constexpr int SKILL_TYPE_SKILL = 0;
    static constexpr int SKILL_TYPE_MONSTER = 1;

    SkillDesc() = default;
    SkillDesc(const SkillDesc&) = delete;
    SkillDesc& operator=(const SkillDesc&) = delete;

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getName() const;
    virtual void setName(std::string name);
    virtual std::string getDescription() const;
    virtual void setDescription(std::string description);
    // 0: the values are percentages; otherwise plain numbers.
    virtual int getType() const;
    virtual void setType(int type);
    virtual std::string getIcon() const;
    virtual void setIcon(std::string icon);
    // "row;column" as written in the table.
    virtual std::string getPosition() const;
    virtual void setPosition(std::string position);
    // Tree row (1 is the top row) and column.
    virtual int getX() const;
    virtual void setX(int x);
    virtual int getY() const;
    virtual void setY(int y);
    virtual std::string getRelation() const;
    virtual void setRelation(std::string relation);
    // The lines that lead from this skill to the skills it unlocks.
    virtual const std::vector<TreeLineInfo>& getLines() const;
    virtual void setLines(const std::vector<TreeLineInfo>& lines);
    // 0 the lord skill tree, 1 the monster tree.
    virtual int getSkillType() const;
    virtual void setSkillType(int skillType);
    virtual int getMaxLevel() const;
    virtual void setMaxLevel(int maxLevel);
    // "id;level|id;level": every named skill must have reached its level.
    virtual std::string getCondition() const;
    virtual void setCondition(std::string condition);
    virtual const std::vector<TreeLineCondition>& getSkillConditions() const;
    virtual void setSkillConditions(const std::vector<TreeLineCondition>& skillConditions);
    // Per-level values joined by ";"; values[i] is the value at level i + 1.
    virtual std::string getValue() const;
    virtual void setValue(std::string value);
    virtual const std::vector<double>& getValues() const;
    virtual void setValues(const std::vector<double>& values);

    bool isSkill() const;
    bool isMonster() const;

    // Fills the fields of one row; a missing key reads as 0 or "". An empty
    // position leaves x and y alone; a position of one number sets x only.
    void fromValueMap(RowView row);

    // Reads the table "skill_des" into the map, then builds the lines. Without
    // the table the map stays as it was and no line is built.
    static void loadSkillDesc(SkillDescMap& map);

private:
    // The same from rows given as record id to row. The first record of an id
    // stays. Then every set of skills sharing one condition text gets one line
    // from the condition's skills that have a record (ordered by column) to the
    // set (ordered by column), attached to each condition entry's skill; the
    // lines are derived afresh from the whole map each time.
    static void loadSkillDescFromTable(SkillDescMap& map, const ConfigController::ConfigData& table);
    static void buildLines(SkillDescMap& map);

    int _id = 0;
    std::string _name;
    std::string _description;
    int _type = 0;
    std::string _icon;
    std::string _position;
    int _x = 0;
    int _y = 0;
    std::string _relation;
    std::vector<TreeLineInfo> _lines;
    int _skillType = 0;
    int _maxLevel = 0;
    std::string _condition;
    std::vector<TreeLineCondition> _skillConditions;
    std::string _value;
    std::vector<double> _values;
};

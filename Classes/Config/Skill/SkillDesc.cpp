/*
 * Reads skills from table rows and works out the connector lines between them. Skills with the
 * same condition text form a group, and one line leads from the skills that the text requires to
 * the members of the group. A copy of that line is stored on the required skills, not on the
 * members. Building lines needs the whole map, so it runs after all rows are loaded, and it starts
 * by clearing the old lines, which also drops those set by other code through setLines.
 */
#include "Config/Skill/SkillDesc.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "Config/RecordTable.h"
#include "Constants/ValueMapUtils.h"

namespace {

// An unknown id and a null entry both give null, so callers need a single test.
const SkillDesc* findSkill(const SkillDescMap& map, int id) {
    const auto found = map.find(id);
    return found != map.end() ? found->second : nullptr;
}

engine::Vec2 pointOf(const SkillDesc& skill) {
    return engine::Vec2(static_cast<float>(skill.getX()), static_cast<float>(skill.getY()));
}

// Ids whose skills are known, ordered by ascending column; ties keep the order given.
void sortByColumn(const SkillDescMap& map, std::vector<int>& ids) {
    // The column compared here is getY, the second piece of the position. The comparison calls an
    // unknown id equal to everything, which is no consistent order once known ids are mixed in;
    // buildLines therefore passes only ids that have a record.
    std::stable_sort(ids.begin(), ids.end(), [&map](int a, int b) {
        const SkillDesc* first = findSkill(map, a);
        const SkillDesc* second = findSkill(map, b);
        return first != nullptr && second != nullptr && first->getY() < second->getY();
    });
}

// Ids without a skill are left out, so points and ids match index by index only when each id is
// known.
std::vector<engine::Vec2> pointsOf(const SkillDescMap& map, const std::vector<int>& ids) {
    std::vector<engine::Vec2> points;
    for (int id : ids) {
        if (const SkillDesc* skill = findSkill(map, id)) points.push_back(pointOf(*skill));
    }
    return points;
}

}  // namespace

int SkillDesc::getId() const { return _id; }
void SkillDesc::setId(int id) { _id = id; }
std::string SkillDesc::getName() const { return _name; }
void SkillDesc::setName(std::string name) { _name = std::move(name); }
std::string SkillDesc::getDescription() const { return _description; }
void SkillDesc::setDescription(std::string description) { _description = std::move(description); }
int SkillDesc::getType() const { return _type; }
void SkillDesc::setType(int type) { _type = type; }
std::string SkillDesc::getIcon() const { return _icon; }
void SkillDesc::setIcon(std::string icon) { _icon = std::move(icon); }
std::string SkillDesc::getPosition() const { return _position; }
void SkillDesc::setPosition(std::string position) { _position = std::move(position); }
int SkillDesc::getX() const { return _x; }
void SkillDesc::setX(int x) { _x = x; }
int SkillDesc::getY() const { return _y; }
void SkillDesc::setY(int y) { _y = y; }
std::string SkillDesc::getRelation() const { return _relation; }
void SkillDesc::setRelation(std::string relation) { _relation = std::move(relation); }
const std::vector<TreeLineInfo>& SkillDesc::getLines() const { return _lines; }
void SkillDesc::setLines(const std::vector<TreeLineInfo>& lines) { _lines = lines; }
int SkillDesc::getSkillType() const { return _skillType; }
void SkillDesc::setSkillType(int skillType) { _skillType = skillType; }
int SkillDesc::getMaxLevel() const { return _maxLevel; }
void SkillDesc::setMaxLevel(int maxLevel) { _maxLevel = maxLevel; }
std::string SkillDesc::getCondition() const { return _condition; }
void SkillDesc::setCondition(std::string condition) { _condition = std::move(condition); }
const std::vector<TreeLineCondition>& SkillDesc::getSkillConditions() const { return _skillConditions; }
void SkillDesc::setSkillConditions(const std::vector<TreeLineCondition>& skillConditions) {
    _skillConditions = skillConditions;
}
std::string SkillDesc::getValue() const { return _value; }
void SkillDesc::setValue(std::string value) { _value = std::move(value); }
const std::vector<double>& SkillDesc::getValues() const { return _values; }
void SkillDesc::setValues(const std::vector<double>& values) { _values = values; }

// Tests the value read from "type1"; the one from "type" is kept apart and returned by getType.
bool SkillDesc::isSkill() const { return _skillType == SKILL_TYPE_SKILL; }
bool SkillDesc::isMonster() const { return _skillType == SKILL_TYPE_MONSTER; }

void SkillDesc::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setName(try_get_string_value(row, "name", ""));
    setDescription(try_get_string_value(row, "description", ""));
    setType(try_get_int_value(row, "type", 0));
    setIcon(try_get_string_value(row, "icon", ""));
    setPosition(try_get_string_value(row, "position", ""));
    const std::string position = getPosition();
    if (!position.empty()) {
        // A non-empty text always gives at least one piece; a missing column keeps y.
        const std::vector<int> cell = getIntVectorFromString(position, ";");
        // "4;2" gives x 4 and y 2, while empty text leaves both as they were.
        setX(cell[0]);
        if (cell.size() > 1) setY(cell[1]);
    }
    setRelation(try_get_string_value(row, "relation", ""));
    setSkillType(try_get_int_value(row, "type1", 0));
    setMaxLevel(try_get_int_value(row, "lv_max", 0));
    setCondition(try_get_string_value(row, "condition", ""));
    // Uses the condition text set on the line before. buildLines relies on text and list agreeing,
    // as it groups by the text but reads the list.
    setSkillConditions(TreeLineCondition::getTreeLineConditions(getCondition()));
    setValue(try_get_string_value(row, "value", ""));
    const std::string value = getValue();
    // Empty text gives an empty list without going through the splitter; "1.5;3" gives 1.5 and 3.
    setValues(value.empty() ? std::vector<double>() : getDoubleVectorFromString(value, ";"));
}

void SkillDesc::loadSkillDesc(SkillDescMap& map) {
    ConfigController* controller = ConfigController::getInstance();
    if (controller == nullptr) return;
    const ConfigController::ConfigDataPtr table = controller->getConfigDataMap(TABLE_NAME);
    if (table) loadSkillDescFromTable(map, *table);
}

void SkillDesc::loadSkillDescFromTable(SkillDescMap& map, const ConfigController::ConfigData& table) {
    game::config::loadOwnedRecordsFromTable<SkillDesc>(map, table);
    // Has to follow the load, since a skill may require one from a later row.
    buildLines(map);
}

void SkillDesc::buildLines(SkillDescMap& map) {
    // Lines are derived from the whole map, so a second build does not add them twice.
    for (auto& entry : map) {
        if (entry.second != nullptr) entry.second->setLines({});
    }

    // Skills of one condition text, character for character; ids ascending so
    // that equal columns come out the same on every run.
    std::map<std::string, std::vector<int>> groups;
    for (const auto& entry : map) {
        if (entry.second == nullptr || entry.second->getCondition().empty()) continue;
        // Collects the map's keys in the order of an unordered map, which may vary; the sort
        // further down removes that variation. The groups themselves are walked in text order,
        // which fixes the order of lines on a skill with several.
        groups[entry.second->getCondition()].push_back(entry.first);
    }

    for (auto& group : groups) {
        std::vector<int>& targets = group.second;
        // A group is created by its first push_back, so front exists. Which member it is does not
        // matter, as members share the text their conditions were parsed from.
        const SkillDesc* first = findSkill(map, targets.front());
        const std::vector<TreeLineCondition>& conditions = first->getSkillConditions();
        // The text may be non-empty and still yield no condition; there is then nothing to lead a
        // line from.
        if (conditions.empty()) continue;

        TreeLineInfo line;
        line.key = group.first;
        for (const TreeLineCondition& condition : conditions) {
            if (findSkill(map, condition.id) == nullptr) continue;
            // Keeps a required skill once per line: "10;1|10;3" puts 10 into fromIds a single
            // time, though the loop at the end still attaches the line twice.
            if (std::find(line.fromIds.begin(), line.fromIds.end(), condition.id) == line.fromIds.end()) {
                line.fromIds.push_back(condition.id);
            }
        }
        sortByColumn(map, line.fromIds);
        line.fromPoints = pointsOf(map, line.fromIds);

        // Sorting by id first gives the stable column sort a fixed order for ties. Ids 7, 3 and 5
        // in columns 2, 2 and 1 become 3, 5, 7 and then 5, 3, 7.
        std::sort(targets.begin(), targets.end());
        sortByColumn(map, targets);
        line.toIds = targets;
        line.toPoints = pointsOf(map, line.toIds);

        // Every entry attaches, so a skill named twice holds the line twice.
        for (const TreeLineCondition& condition : conditions) {
            auto found = map.find(condition.id);
            if (found == map.end() || found->second == nullptr) continue;
            // getLines is read-only, so the list is copied, extended and set back. Lines from
            // groups handled earlier are kept this way.
            std::vector<TreeLineInfo> lines = found->second->getLines();
            lines.push_back(line);
            found->second->setLines(lines);
        }
    }
}

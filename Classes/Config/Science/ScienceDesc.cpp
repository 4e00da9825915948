/*
 * Builds the nodes of the research tree from table rows and joins them with connector lines.
 * Loading takes two passes: usable rows first become records in the map, and only then are the
 * targets named in their relations looked up, because a target may come after its source in the
 * table. The award and information texts are parsed by the helpers of BuildingDesc. The map holds
 * raw pointers, so whoever owns the map has to free the records.
 */
#include "Config/Science/ScienceDesc.h"

#include <utility>

#include "Config/RecordTable.h"
#include "Constants/ValueMapUtils.h"
#include "base/Log.h"

// The table exists from the start, because fromValueMap dereferences it without a null check.
ScienceDesc::ScienceDesc() : _infoTable(new InfoTable()) {}

int ScienceDesc::getId() const { return _id; }
void ScienceDesc::setId(int id) { _id = id; }
int ScienceDesc::getX() const { return _x; }
void ScienceDesc::setX(int x) { _x = x; }
int ScienceDesc::getY() const { return _y; }
void ScienceDesc::setY(int y) { _y = y; }
int ScienceDesc::getTab() const { return _tab; }
void ScienceDesc::setTab(int tab) { _tab = tab; }
std::string ScienceDesc::getName() const { return _name; }
void ScienceDesc::setName(std::string name) { _name = std::move(name); }
std::string ScienceDesc::getDescription() const { return _description; }
void ScienceDesc::setDescription(std::string description) { _description = std::move(description); }
std::string ScienceDesc::getIcon() const { return _icon; }
void ScienceDesc::setIcon(std::string icon) { _icon = std::move(icon); }
std::string ScienceDesc::getIconBg() const { return _iconBg; }
void ScienceDesc::setIconBg(std::string iconBg) { _iconBg = std::move(iconBg); }
std::string ScienceDesc::getPosition() const { return _position; }
void ScienceDesc::setPosition(std::string position) { _position = std::move(position); }
std::string ScienceDesc::getRelation() const { return _relation; }
void ScienceDesc::setRelation(std::string relation) { _relation = std::move(relation); }
int ScienceDesc::getValueType() const { return _valueType; }
void ScienceDesc::setValueType(int valueType) { _valueType = valueType; }
std::string ScienceDesc::getInfUpgrade() const { return _infUpgrade; }
void ScienceDesc::setInfUpgrade(std::string infUpgrade) { _infUpgrade = std::move(infUpgrade); }
std::string ScienceDesc::getInfMore() const { return _infMore; }
void ScienceDesc::setInfMore(std::string infMore) { _infMore = std::move(infMore); }
// Ownership stays with the record: callers must not delete the pointer, and it dangles once
// setInfoTable replaces the table.
InfoTable* ScienceDesc::getInfoTable() const { return _infoTable.get(); }
// The table passed in must come from new and have no other owner, since the record deletes it
// later.
void ScienceDesc::setInfoTable(InfoTable* table) { _infoTable.reset(table != nullptr ? table : new InfoTable()); }
const std::vector<TreeLineInfo>& ScienceDesc::getLines() const { return _lines; }
void ScienceDesc::setLines(std::vector<TreeLineInfo> lines) { _lines = std::move(lines); }

// Hands out the record's own list for writing, so a caller's changes stay in the record until
// fromValueMap runs again.
std::vector<AwardInfo>& ScienceDesc::getAwardInfos() { return _awardInfos; }

void ScienceDesc::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setTab(try_get_int_value(row, "tab", 0));
    setName(try_get_string_value(row, "name", ""));
    setDescription(try_get_string_value(row, "description", ""));
    setIcon(try_get_string_value(row, "icon", ""));
    setIconBg(try_get_string_value(row, "icon_bg", ""));
    setPosition(try_get_string_value(row, "position", ""));
    setRelation(try_get_string_value(row, "relation", ""));
    setValueType(try_get_int_value(row, "value_type", 0));
    setInfUpgrade(try_get_string_value(row, "inf_upgrade", ""));
    setInfMore(try_get_string_value(row, "inf_more", ""));

    const std::string position = getPosition();
    // Empty text is shut out because place[0] needs at least one piece; x and y then keep their
    // values. "3;5" gives x 3 and y 5, "3" gives x 3 and y 0.
    if (!position.empty()) {
        const std::vector<int> place = getIntVectorFromString(position, ";");
        setX(place[0]);
        setY(place.size() > 1 ? place[1] : 0);
    }
    // The award list is replaced as a whole, while the information table is filled in place, so
    // pointers handed out by getInfoTable stay valid.
    _awardInfos = BuildingDesc::parseAwardInfos(getInfUpgrade());
    BuildingDesc::parseInfoTable(getInfMore(), *_infoTable);
}

void ScienceDesc::loadScienceDesc(ScienceDescMap& map) {
    ConfigController* controller = ConfigController::getInstance();
    if (controller == nullptr) return;
    const ConfigController::ConfigDataPtr table = controller->getConfigDataMap(TABLE_NAME);
    if (table) loadScienceDescFromTable(map, *table);
}

void ScienceDesc::loadScienceDescFromTable(ScienceDescMap& map, const ConfigController::ConfigData& table) {
    // One research without its place or texts is lost, not the rest of the tree.
    for (const auto& entry : table) {
        const auto row =
            game::config::requiredRow("ScienceDesc", entry.first, entry.second, ScienceDesc::REQUIRED_KEYS);
        if (!row) continue;
        auto desc = std::make_unique<ScienceDesc>();
        desc->fromValueMap(*row);
        // The key is the id read from the row, not the key of the table entry. The map takes the
        // pointer over only if the id is new; for a duplicate, release is not called and the
        // unique_ptr frees the second record.
        if (map.emplace(desc->getId(), desc.get()).second) desc.release();
    }
    buildLines(map);
}

void ScienceDesc::buildLines(ScienceDescMap& map) {
    for (auto& entry : map) {
        ScienceDesc* desc = entry.second;
        // A record without a relation is skipped before its lines are touched, so it keeps those
        // it already had.
        if (desc == nullptr || desc->getRelation().empty()) continue;
        TreeLineInfo line;
        // Research 100 with the relation "200;1" gets the key "100_200;1", so the same relation
        // gives the same key on a later build.
        line.key = std::to_string(desc->getId()) + "_" + desc->getRelation();
        line.fromIds.push_back(desc->getId());
        line.fromPoints.emplace_back(static_cast<float>(desc->getX()), static_cast<float>(desc->getY()));
        for (const TreeLineDirection& link : TreeLineDirection::getTreeLineDirections(desc->getRelation())) {
            auto target = map.find(link.id);
            // Skipping before the three appends keeps directions, toIds and toPoints in step: one
            // index means the same target in each. If no target has a record, the line is still
            // stored, with these lists empty.
            if (target == map.end() || target->second == nullptr) continue;
            line.directions.push_back(link.direction);
            line.toIds.push_back(link.id);
            line.toPoints.emplace_back(static_cast<float>(target->second->getX()),
                                       static_cast<float>(target->second->getY()));
        }
        std::vector<TreeLineInfo> lines = desc->getLines();
        bool replaced = false;
        for (TreeLineInfo& held : lines) {
            if (held.key == line.key) {
                // Copied, not moved, because the loop goes on comparing against line.key.
                held = line;
                replaced = true;
            }
        }
        if (!replaced) lines.push_back(std::move(line));
        desc->setLines(std::move(lines));
    }
}

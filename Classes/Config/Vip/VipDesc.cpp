/*
 * Keeps one description per VIP level in a registry and splits each description text into its
 * privilege lines. Both the table load and a pushed row build a complete record through
 * makeVipDesc before touching the registry. They differ at the insert: the load leaves a held
 * level alone, a push overwrites it.
 */
#include "Config/Vip/VipDesc.h"

#include <utility>

#include "Config/MapUtils.h"
#include "Constants/ValueMapUtils.h"

namespace {

VipDescMap& registry() {
    // Never destroyed: a load still running at the exit may fill it.
    static auto* const descs = new VipDescMap();
    return *descs;
}

std::shared_ptr<VipDesc> makeVipDesc(RowView row) {
    auto desc = std::make_shared<VipDesc>();
    desc->fromValueMap(row);
    return desc;
}

}  // namespace

int VipDesc::getId() const { return _id; }
void VipDesc::setId(int id) { _id = id; }
int VipDesc::getLevel() const { return _level; }
void VipDesc::setLevel(int level) { _level = level; }
int VipDesc::getPoint() const { return _point; }
void VipDesc::setPoint(int point) { _point = point; }
std::string VipDesc::getIcon() const { return _icon; }
void VipDesc::setIcon(std::string icon) { _icon = std::move(icon); }
std::string VipDesc::getDescription() const { return _description; }
void VipDesc::setDescription(std::string description) { _description = std::move(description); }
const std::vector<VipPrivilegeDescription>& VipDesc::getPrivilegeDescriptions() const {
    return _privilegeDescriptions;
}

void VipDesc::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setLevel(try_get_int_value(row, "level", 0));
    setPoint(try_get_int_value(row, "point", 0));
    setIcon(try_get_string_value(row, "icon", ""));
    setDescription(try_get_string_value(row, "description", ""));
    parsePrivilegeDescriptions();
}

void VipDesc::parsePrivilegeDescriptions() {
    // Without this, filling the same record again would add its lines after the old ones.
    game::map::clear(_privilegeDescriptions);
    for (const std::string& segment : getStringVectorFromString(_description, "|")) {
        const std::vector<std::string> parts = getStringVectorFromString(segment, ";");
        // For "Gold;10;1|Wood;5" the first segment gives text "Gold", value 10 and highlight 1;
        // the second has two parts and is skipped.
        if (parts.size() < 3) continue;
        VipPrivilegeDescription line;
        line.text = parts[0];
        line.value = engine::Value(parts[1]).asInt();
        line.highlight = engine::Value(parts[2]).asInt();
        _privilegeDescriptions.push_back(std::move(line));
    }
}

void VipDesc::loadVipDesc() {
    ConfigController* controller = ConfigController::getInstance();
    const ConfigController::ConfigDataPtr table = controller ? controller->getConfigDataMap(TABLE_NAME) : nullptr;
    if (table) loadVipDescFromTable(*table);
}

void VipDesc::loadVipDescFromTable(const ConfigController::ConfigData& table) {
    for (const auto& entry : table) {
        std::shared_ptr<VipDesc> desc = makeVipDesc(entry.second.asValueMap());
        // Read into a local first, because the order in which call arguments are evaluated is not
        // fixed and the pointer is moved away in the same call.
        const int level = desc->getLevel();
        registry().emplace(level, std::move(desc));
    }
}

void VipDesc::addVipDesc(const engine::ValueMap& row) {
    std::shared_ptr<VipDesc> desc = makeVipDesc(row);
    const int level = desc->getLevel();
    // Callers holding the replaced record keep the old one and must look the level up again to see
    // the new one.
    registry()[level] = std::move(desc);
}

std::shared_ptr<VipDesc> VipDesc::getVipDesc(int level) {
    const auto found = registry().find(level);
    return found != registry().end() ? found->second : nullptr;
}

// The live registry, not a copy: later pushes and a clear show through this reference.
const VipDescMap& VipDesc::getVipDescs() { return registry(); }

int VipDesc::getCount() { return static_cast<int>(registry().size()); }

void VipDesc::clearVipDescs() { registry().clear(); }

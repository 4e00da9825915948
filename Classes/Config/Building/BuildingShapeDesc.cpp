/*
 * Turns one table row into a building's look per level and answers look-ups by level. fromValueMap
 * reads the plain columns, then builds both level maps through readLevelInfo, which splits the
 * "name;x;y" text of a level. getIconInfo and getAnimationInfo share levelOrLowest, so pictures
 * and animations follow the same fallback rule.
 */
#include "Config/Building/BuildingShapeDesc.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "Constants/CommonUtils.h"
#include "Constants/ValueMapUtils.h"

namespace {
// "name;x;y" of one level: name, then both places or neither.
template <typename Info>
Info readLevelInfo(RowView row, const char* format, int level) {
    // The longest key built here, "animation21", takes 12 bytes with its end mark; snprintf would
    // cut a longer one rather than overrun.
    char key[32];
    std::snprintf(key, sizeof key, format, level);
    const std::vector<std::string> parts = string_split(try_get_string_value(row, key, ""), ";");
    Info info;
    info.name = parts.empty() ? std::string() : parts[0];
    // "a;10;20" gives the name a at 10, 20, while "a;10" keeps the name and drops the lone 10, so
    // a half-given place never counts as one.
    if (parts.size() >= 3) {
        info.x = engine::Value(parts[1]).asInt();
        info.y = engine::Value(parts[2]).asInt();
    } else {
        info.x = BuildingShapeDesc::NO_PLACE;
        info.y = BuildingShapeDesc::NO_PLACE;
    }
    return info;
}

// The map is ordered by level, so begin() is the lowest one. The returned reference points into
// the map and ends when a setter replaces that map.
template <typename Map>
const typename Map::mapped_type& levelOrLowest(const Map& map, int level) {
    // Static because the function returns a reference, which must outlive the call.
    static const typename Map::mapped_type absent{std::string(), BuildingShapeDesc::NO_PLACE,
                                                  BuildingShapeDesc::NO_PLACE};
    const auto found = map.find(level);
    if (found != map.end()) return found->second;
    return map.empty() ? absent : map.begin()->second;
}
}  // namespace

int BuildingShapeDesc::getId() const { return _id; }
void BuildingShapeDesc::setId(int id) { _id = id; }
std::string BuildingShapeDesc::getBuilding() const { return _building; }
void BuildingShapeDesc::setBuilding(std::string building) { _building = std::move(building); }
int BuildingShapeDesc::getBuildingItemId() const { return _buildingItemId; }
void BuildingShapeDesc::setBuildingItemId(int buildingItemId) { _buildingItemId = buildingItemId; }
int BuildingShapeDesc::getOrder() const { return _order; }
void BuildingShapeDesc::setOrder(int order) { _order = order; }
const BuildingShapeIconMap& BuildingShapeDesc::getIcons() const { return _icons; }
void BuildingShapeDesc::setIcons(const BuildingShapeIconMap& icons) { _icons = icons; }
const BuildingShapeAnimationMap& BuildingShapeDesc::getAnimations() const { return _animations; }
void BuildingShapeDesc::setAnimations(const BuildingShapeAnimationMap& animations) { _animations = animations; }

void BuildingShapeDesc::fromValueMap(RowView row) {
    setId(try_get_int_value(row, "id", 0));
    setBuilding(try_get_string_value(row, "building", ""));
    // Reads _building, so it must follow setBuilding.
    setBuildingItemId(engine::Value(_building).asInt());

    BuildingShapeIconMap icons;
    BuildingShapeAnimationMap animations;
    // Each level gets an entry even when its column is absent. After a load, level 25 therefore
    // falls back to level 1, but a level 5 without a text answers with its own empty name.
    for (int level = MIN_LEVEL; level <= MAX_LEVEL; ++level) {
        icons[level] = readLevelInfo<BuildingShapeIconInfo>(row, "icon_%d", level);
        animations[level] = readLevelInfo<BuildingShapeAnimationInfo>(row, "animation%d", level);
    }
    setIcons(icons);
    setAnimations(animations);

    setOrder(try_get_int_value(row, "order", 0));
}

const BuildingShapeIconInfo& BuildingShapeDesc::getIconInfo(int level) const { return levelOrLowest(_icons, level); }

const BuildingShapeAnimationInfo& BuildingShapeDesc::getAnimationInfo(int level) const {
    return levelOrLowest(_animations, level);
}

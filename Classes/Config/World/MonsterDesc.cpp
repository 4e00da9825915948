#include "Config/World/MonsterDesc.h"

#include <utility>

#include "Constants/ValueMapUtils.h"

namespace {
int intColumn(const engine::ValueMap& row, const char* key) {
    return valuemap_contains_key(row, key) ? row.at(key).asInt() : 0;
}

std::string textColumn(const engine::ValueMap& row, const char* key) {
    return valuemap_contains_key(row, key) ? row.at(key).asString() : std::string();
}
}  // namespace

int MonsterDesc::getId() const { return _id; }
void MonsterDesc::setId(int id) { _id = id; }
int MonsterDesc::getLevel() const { return _level; }
void MonsterDesc::setLevel(int level) { _level = level; }
std::string MonsterDesc::getName() const { return _name; }
void MonsterDesc::setName(std::string name) { _name = std::move(name); }
std::string MonsterDesc::getIcon() const { return _icon; }
void MonsterDesc::setIcon(std::string icon) { _icon = std::move(icon); }
std::string MonsterDesc::getImage() const { return _image; }
void MonsterDesc::setImage(std::string image) { _image = std::move(image); }
std::string MonsterDesc::getIconReward() const { return _iconReward; }
void MonsterDesc::setIconReward(std::string iconReward) { _iconReward = std::move(iconReward); }
const std::vector<int>& MonsterDesc::getIconRewards() const { return _iconRewards; }
void MonsterDesc::setIconRewards(const std::vector<int>& iconRewards) { _iconRewards = iconRewards; }

void MonsterDesc::fromValueMap(const engine::ValueMap& row) {
    setId(intColumn(row, "id"));
    setLevel(intColumn(row, "level_monster"));
    setName(textColumn(row, "name"));
    setIcon(textColumn(row, "icon"));
    setImage(textColumn(row, "image"));
    setIconReward(textColumn(row, "icon_reward"));
    setIconRewards(getIntVectorFromString(getIconReward(), ";"));
}

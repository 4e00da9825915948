/*
 * Fills one monster record from a table row and derives the list of reward ids from the reward
 * text in the same pass. Text and list are separate fields afterwards, and the setters do not keep
 * them in step.
 */
#include "Config/World/MonsterDesc.h"

#include <utility>

#include "Constants/ValueMapUtils.h"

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
// Changes the text alone: the ids from getIconRewards stay as they were until setIconRewards or
// fromValueMap runs.
void MonsterDesc::setIconReward(std::string iconReward) { _iconReward = std::move(iconReward); }
const std::vector<int>& MonsterDesc::getIconRewards() const { return _iconRewards; }
void MonsterDesc::setIconRewards(const std::vector<int>& iconRewards) { _iconRewards = iconRewards; }

void MonsterDesc::fromValueMap(RowView row) {
    _id = try_get_int_value(row, "id", 0);
    _level = try_get_int_value(row, "level_monster", 0);
    _name = try_get_string_value(row, "name", "");
    _icon = try_get_string_value(row, "icon", "");
    _image = try_get_string_value(row, "image", "");
    _iconReward = try_get_string_value(row, "icon_reward", "");
    // Must follow the read of "icon_reward", since it splits that field: "101;205" gives the ids
    // 101 and 205.
    _iconRewards = getIntVectorFromString(_iconReward, ";");
}

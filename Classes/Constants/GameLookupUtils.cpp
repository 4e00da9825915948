/*
 * Answers what an id stands for by asking the config tables in a fixed order and copying the
 * fields out of the first record found. Where tables share an id, that order decides the answer.
 * Ids that no table knows get fallback values instead of an error, and the feature switches all go
 * through one helper that reads GlobalData.
 */
#include "Constants/GameLookupUtils.h"

#include <map>

#include "Config/Alliance/AllianceGiftDesc.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Item/ItemDesc.h"
#include "Config/MapUtils.h"
#include "Data/GlobalData.h"

namespace {
// The null test comes first, so a switch asked for while there is no GlobalData reads as off.
bool globalSwitch(const char* key) {
    const GlobalData* data = GlobalData::getInstance();
    return data != nullptr && data->booleanFromKey(key);
}
}  // namespace

std::pair<std::string, std::string> getItemInfo(int id) {
    if (const auto item = ItemDesc::getItemDesc(id)) return {item->getIcon(), item->getName()};
    if (const auto gift = AllianceGiftDesc::getAllianceGiftDesc(id)) return {gift->getIcon(), gift->getName()};
    return {std::string(), std::string()};
}

std::string getMaterialName(int materialId) {
    const auto desc = MaterialDesc::getMaterialDesc(materialId);
    return desc ? desc->getName() : "901401";
}

std::string getMaterialIcon(int materialId) {
    const auto desc = MaterialDesc::getMaterialDesc(materialId);
    return desc ? desc->getIcon() : "icon_material_0000";
}

// The fallback here is 0, while get_reward_item_desc reports -1 for an unknown id, so the two
// results are not interchangeable.
int getMaterialColor(int materialId) {
    const auto desc = MaterialDesc::getMaterialDesc(materialId);
    return desc ? desc->getColor() : 0;
}

// Each branch fills only what its table offers: an item leaves color at -1, a material or gem
// leaves iconNum empty.
std::pair<bool, RewardItemDesc> get_reward_item_desc(int id, int count) {
    RewardItemDesc line;
    if (const auto item = ItemDesc::getItemDesc(id)) {
        line.icon = item->getIcon();
        line.iconNum = item->getIconNum();
        line.name = item->getName();
    } else if (const auto material = MaterialDesc::getMaterialDesc(id)) {
        line.icon = material->getIcon();
        line.name = material->getName();
        line.color = material->getColor();
    } else if (const auto gem = GemConfig::getGemConfig(id)) {
        line.icon = gem->getIcon();
        line.name = gem->getName();
        line.color = gem->getColor();
    } else {
        // Leaves before count and id are set, so a line that was not found keeps 0 in both,
        // whatever the caller passed. The move spares copying the strings into the pair.
        return {false, std::move(line)};
    }
    line.count = count;
    line.id = id;
    return {true, std::move(line)};
}

// The map is built once on the first call and only read later; type 7 gives "silver_icon", type 3
// the empty fallback.
std::string get_resource_icon(int tileType) {
    static const std::map<int, std::string> icons = {{4, "wood_icon"},   {5, "iron_icon"}, {6, "food_icon"},
                                                     {7, "silver_icon"}, {8, "gold_icon"}, {9, "stone_icon"}};
    return game::map::getOrDefault(icons, tileType, std::string());
}

bool isHoliday() { return false; }

bool isHalloween() { return false; }

bool isNewJoinAlliance() { return globalSwitch("new_join_alliance"); }
bool isNewAllianceList() { return globalSwitch("new_alliance_list"); }
bool isNewAllianceNews() { return globalSwitch("new_alliance_news"); }
bool isNewAllianceCard() { return globalSwitch("new_alliance_card"); }
bool isNewAllianceNewsAnnouncement() { return globalSwitch("new_alliance_news_announcement"); }
bool isNewJoinAllianceProcess() { return globalSwitch("new_join_alliance_process"); }

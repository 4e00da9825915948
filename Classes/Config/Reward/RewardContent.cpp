/*
 * Parses a reward from a key-value map and turns it into display lines. getRewardContent fills the
 * amounts and the raw list of item ids with counts; getRewardInfos later builds one line per
 * positive resource and item, and itemLine works out what kind of thing an item id stands for.
 * Each line can then format its own text through getDescription, which picks its wording by the
 * kind set earlier. Configuration lookups for items wait until the lines are requested, so parsing
 * needs no item tables.
 */
#include "Config/Reward/RewardContent.h"

#include "Config/Alliance/AllianceGiftDesc.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/GameLookupUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ValueMapUtils.h"

namespace {
// Stored in RewardInfo::type and tested again in getDescription, so a new kind needs a look at
// both itemLine and the wording there.
enum RewardKind { KIND_RESOURCE = 0, KIND_ITEM = 1, KIND_MATERIAL = 2, KIND_GEM = 3, KIND_EQUIPMENT = 4,
                  KIND_ALLIANCE_GIFT = 5 };

// The id alone does not tell its kind, so the tables are asked in turn and the first match wins:
// item, material, gem, alliance gift. An id known as both item and material is therefore shown as
// an item.
RewardContent::RewardInfo itemLine(int id, int count) {
    RewardContent::RewardInfo info;
    info.id = id;
    info.count = count;
    const auto itemDesc = ItemDesc::getItemDesc(id);
    const auto itemConfig = ItemConfig::getItemConfig(id);
    // Both item records are needed: the description gives icon and name, the configuration tells
    // equipment from plain items. With just one of them the id goes on to the later tables.
    if (itemDesc && itemConfig) {
        info.icon = itemDesc->getIcon();
        info.name = itemDesc->getName();
        // An item whose first parameter names an equipment is shown as that equipment, with the
        // second parameter as its quality. Icon and name still come from the item.
        if (EquipmentConfig::getEquipmentConfig(itemConfig->getPara1())) {
            info.type = KIND_EQUIPMENT;
            info.quality = itemConfig->getPara2();
        } else {
            info.type = KIND_ITEM;
        }
    } else if (const auto material = MaterialDesc::getMaterialDesc(id)) {
        info.type = KIND_MATERIAL;
        info.icon = material->getIcon();
        info.name = material->getName();
        info.quality = material->getColor();
    } else if (const auto gem = GemConfig::getGemConfig(id)) {
        info.type = KIND_GEM;
        info.icon = gem->getIcon();
        info.name = gem->getName();
        info.quality = gem->getColor();
    } else if (const auto gift = AllianceGiftDesc::getAllianceGiftDescByType(id)) {
        info.type = KIND_ALLIANCE_GIFT;
        info.icon = gift->getIcon();
        info.name = gift->getName();
    } else {
        // An id found in none of the tables still gets a line, as a material whose look comes from
        // the general lookups by id.
        info.type = KIND_MATERIAL;
        info.icon = getMaterialIcon(id);
        info.name = getMaterialName(id);
        info.quality = getMaterialColor(id);
    }
    return info;
}
}  // namespace

// Materials and gems state their grade, the other kinds just count and name. Equipment also
// carries a quality, but its text leaves it out.
std::string RewardContent::RewardInfo::getDescription() const {
    if (type == KIND_MATERIAL || type == KIND_GEM) {
        // quality + 1 is computed wide so the top grade cannot overflow.
        const long long grade = static_cast<long long>(quality) + 1;
        // Quality counts from 0 and the shown grade from 1, so quality 4 reads as grade 5. The
        // number formatter takes an int, so a grade above INT32_MAX goes through the other one.
        return ui_get_string_with_arg_3("900308", toThousandSeparatorString(count),
                                        grade > INT32_MAX ? num_to_english_text(grade)
                                                          : toThousandSeparatorString(static_cast<int>(grade)),
                                        game::ui::getText(name));
    }
    return ui_get_string_with_arg_2("900303", toThousandSeparatorString(count), game::ui::getText(name));
}

// Missing amounts read as 0. The type is not read from the map and keeps its initial value.
// Resource amounts are read as ints and widened to double by the setters, while power is read as a
// 64-bit number.
std::shared_ptr<RewardContent> RewardContent::getRewardContent(const engine::ValueMap& map) {
    auto reward = std::make_shared<RewardContent>();
    reward->setEXP(try_get_int_value(map, "exp", 0));
    reward->setPower(try_get_longlong_value(map, "power", 0));
    reward->setWood(try_get_int_value(map, "wood", 0));
    reward->setIron(try_get_int_value(map, "iron", 0));
    reward->setFood(try_get_int_value(map, "food", 0));
    reward->setGold(try_get_int_value(map, "gold", 0));
    reward->setStone(try_get_int_value(map, "stone", 0));
    reward->setDiamond(try_get_int_value(map, "diamond", 0));
    reward->setAllianceContribution(try_get_int_value(map, "alliance_contribution", 0));
    reward->setAlliancePoint(try_get_int_value(map, "alliance_point", 0));
    if (valuemap_contains_key(map, "item_array")) {
        // A value of another kind reads as an empty list.
        for (const auto& element : map.at("item_array").asValueVector()) {
            // A malformed element is dropped by itself; the rest of the list is still read.
            if (element.getType() != engine::Value::Type::MAP) continue;
            const engine::ValueMap& item = element.asValueMap();
            // Checked first because at() throws on a missing key.
            if (!valuemap_contains_key(item, "id") || !valuemap_contains_key(item, "nums")) continue;
            // Counts are stored as received, zero or negative included; getRewardInfos filters
            // them.
            reward->_itemInfos.push_back({item.at("id").asInt(), item.at("nums").asInt()});
        }
    }
    return reward;
}

int RewardContent::getEXP() const { return _exp; }
void RewardContent::setEXP(int exp) { _exp = exp; }
int64_t RewardContent::getPower() const { return _power; }
void RewardContent::setPower(int64_t power) { _power = power; }
int RewardContent::getType() const { return _type; }
void RewardContent::setType(int type) { _type = type; }
double RewardContent::getWood() const { return _wood; }
void RewardContent::setWood(double wood) { _wood = wood; }
double RewardContent::getIron() const { return _iron; }
void RewardContent::setIron(double iron) { _iron = iron; }
double RewardContent::getFood() const { return _food; }
void RewardContent::setFood(double food) { _food = food; }
double RewardContent::getGold() const { return _gold; }
void RewardContent::setGold(double gold) { _gold = gold; }
double RewardContent::getStone() const { return _stone; }
void RewardContent::setStone(double stone) { _stone = stone; }
double RewardContent::getDiamond() const { return _diamond; }
void RewardContent::setDiamond(double diamond) { _diamond = diamond; }
int RewardContent::getAllianceContribution() const { return _allianceContribution; }
void RewardContent::setAllianceContribution(int allianceContribution) {
    _allianceContribution = allianceContribution;
}
int RewardContent::getAlliancePoint() const { return _alliancePoint; }
void RewardContent::setAlliancePoint(int alliancePoint) { _alliancePoint = alliancePoint; }

// A reference into this object, valid no longer than the reward itself.
const std::vector<RewardContent::ItemInfo>& RewardContent::getItemInfos() const { return _itemInfos; }

// Resources come first, in the fixed order of the array below, then items in the order they were
// received. Experience, power, diamonds and the two alliance amounts get no line, so a caller that
// shows them reads their getters.
std::vector<RewardContent::RewardInfo> RewardContent::getRewardInfos() const {
    std::vector<RewardInfo> lines;
    struct Resource {
        double amount;
        const char* icon;
        const char* name;
    };
    // The array's order is the display order. The names are text keys, which getDescription
    // resolves, and gold is drawn with "silver_icon".
    const Resource resources[] = {{getStone(), "stone_icon", "900400"},
                                  {getWood(), "wood_icon", "900401"},
                                  {getIron(), "iron_icon", "900402"},
                                  {getFood(), "food_icon", "900403"},
                                  {getGold(), "silver_icon", "900404"}};
    for (const auto& resource : resources) {
        // Setters accept any double; num_to_int saturates instead of overflowing.
        const int count = num_to_int(resource.amount);
        // Tested after the conversion, so an amount that becomes 0 as an int gives no line either.
        if (count <= 0) continue;
        RewardInfo line;
        line.type = KIND_RESOURCE;
        line.icon = resource.icon;
        line.name = resource.name;
        line.count = count;
        lines.push_back(line);
    }
    for (const auto& item : _itemInfos) {
        // Filtering before itemLine spares the table lookups for entries that would not be shown.
        // Repeated ids are not merged: two entries of the same item give two lines.
        if (item.nums > 0) lines.push_back(itemLine(item.id, item.nums));
    }
    return lines;
}

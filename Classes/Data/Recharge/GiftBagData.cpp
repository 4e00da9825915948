/*
 * Turns a shop record into a pack and works out which purchase limit binds. A held pack can be
 * read into again: nearly everything restarts from its default, while the two lists outlive a
 * record that does not carry them. The limit questions are answered on demand from three limits
 * and three remaining counts, through one shared search for the smallest positive value.
 */
#include "Data/Recharge/GiftBagData.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "Config/Reward/RewardContent.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/text.h"

namespace {

// The smallest of the values above 0; 0 when none is.
int smallestAboveZero(std::initializer_list<int> values) {
    // 0 doubles as "nothing found yet", which works because values of 0 or less are skipped. For
    // {0, 50, 3} the 0 is passed over, 50 is taken and 3 replaces it; {0, -1, 0} gives 0.
    int smallest = 0;
    for (int v : values) {
        if (v > 0 && (smallest == 0 || v < smallest)) smallest = v;
    }
    return smallest;
}

// The list under the key replaces the old one only when the key holds a list;
// its non-map elements are skipped.
template <typename T, typename Read>
void readList(const engine::ValueMap& record, const char* key, std::vector<T>& list, Read read) {
    auto it = record.find(key);
    // Leaves before the clear below, so a missing key or a value of another type keeps the old
    // list. An empty list under the key passes and does empty it.
    if (it == record.end() || it->second.getType() != engine::Value::Type::VECTOR) return;
    list.clear();
    for (const engine::Value& element : it->second.asValueVector()) {
        if (element.getType() == engine::Value::Type::MAP) list.push_back(read(element.asValueMap()));
    }
}

}  // namespace

void GiftBagData::fromValueMap(const engine::ValueMap& record) {
    id_ = try_get_int_value(record, "id", 0);
    type_ = try_get_int_value(record, "type", 0);
    group_ = try_get_int_value(record, "group", 0);
    productId_ = try_get_string_value(record, "product_id", "");
    dollar_ = try_get_double_value(record, "dollar", 0);
    diamond_ = try_get_int_value(record, "diamond", 0);
    reward_ = try_get_int_value(record, "reward", 0);
    giftPushId_ = try_get_int_value(record, "gift_push_id", 0);
    readList(record, "alliance_gift", allianceGifts_, [](const engine::ValueMap& m) {
        // The braces fill the struct in the order its members are declared. All three are ints, so
        // reordering the members would mix up the values without a compile error.
        return AllianceGift{try_get_int_value(m, "gift_id", 0), try_get_int_value(m, "gift_type", 0),
                            try_get_count_value(m, "gift_nums", 0)};
    });
    readList(record, "item", items_, [](const engine::ValueMap& m) {
        // Depends on member order too: the id first, then the count.
        return Item{try_get_int_value(m, "item_id", 0), try_get_count_value(m, "item_nums", 0)};
    });
    startTime_ = try_get_longlong_value(record, "starttime", 0);
    endTime_ = try_get_longlong_value(record, "endtime", 0);
    // Dropped first, so that an updated pack does not keep the contents of its earlier record. An
    // empty map counts as no contents and leaves the pointer null.
    rewardContent_.reset();
    auto content = record.find("reward_content");
    if (content != record.end() && content->second.getType() == engine::Value::Type::MAP &&
        !content->second.asValueMap().empty()) {
        rewardContent_ = RewardContent::getRewardContent(content->second.asValueMap());
    }
    setName(try_get_string_value(record, "name", ""));
    setDescription(try_get_string_value(record, "description", ""));
    setDesBonus(try_get_string_value(record, "des_bonus", ""));
    numBonus_ = try_get_int_value(record, "num_bonus", 0);
    // hasImage needs this name and the next one, so a record that brings just one of them leaves
    // the pack without a banner.
    setImage1(try_get_string_value(record, "image1", ""));
    setImage2(try_get_string_value(record, "image2", ""));
    setIcon(try_get_string_value(record, "icon", ""));
    setIcon1(try_get_string_value(record, "icon1", ""));
    setIcon2(try_get_string_value(record, "icon2", ""));
    // An absent key leaves the name empty, and hasAnimation then answers false.
    setButtonAnimation(try_get_string_value(record, "json", ""));
    setAdBg(try_get_string_value(record, "ad_bg", ""));
    setAdIcon(try_get_string_value(record, "ad_icon", ""));
    // A limit that is absent becomes 0, which getLimitedNum passes over as no limit in that scope.
    numSolo_ = try_get_int_value(record, "num_solo", 0);
    numSoloAvailable_ = try_get_int_value(record, "num_solo_available", 0);
    numServer_ = try_get_int_value(record, "num_server", 0);
    numServerAvailable_ = try_get_int_value(record, "num_server_available", 0);
    numGlobe_ = try_get_int_value(record, "num_globe", 0);
    numGlobeAvailable_ = try_get_int_value(record, "num_globe_available", 0);
}

// With 1,000 for everyone, 0 for the server and 5 for the player, the answer is 5.
int GiftBagData::getLimitedNum() const { return smallestAboveZero({numGlobe_, numServer_, numSolo_}); }

int GiftBagData::getLimitedAvailable() const {
    return smallestAboveZero({numGlobeAvailable_, numServerAvailable_, numSoloAvailable_});
}

std::string GiftBagData::getLimitedAvailableText() const {
    const int smallest = getLimitedAvailable();
    // Must cover the same counts as getLimitedAvailable: if the smallest came from a scope not
    // listed here, the loop could find no match and the text would be empty.
    const std::pair<const char*, int> scopes[] = {
        {"S100502", numGlobeAvailable_}, {"S100501", numServerAvailable_}, {"S100500", numSoloAvailable_}};
    // The first match returns, so the order of the array settles ties: counts of 3, 3 and 5 give
    // the text for everyone, with 3.
    for (const auto& [key, count] : scopes) {
        // When no count is above 0 the smallest is 0 as well, and without the first test a zero
        // count would match and be shown.
        if (count > 0 && count == smallest)
            return game::ui::getText(key, std::vector<std::string>{std::to_string(count)});
    }
    return "";
}

/*
 * Reads one starred shop item; the nickname list is emptied before its type is checked, so a wrong
 * type clears it while a missing key leaves it as it was.
 */
#include "Data/Alliance/FavoriteAllianceItem.h"

#include "Constants/ValueMapUtils.h"

void FavoriteAllianceItem::fromValueMap(const engine::ValueMap& entry) {
    setItemId(try_get_int_value(entry, "item_id", 0));
    const auto found = entry.find("subscribe_nickname");
    if (found == entry.end()) return;
    std::vector<std::string>().swap(subscribeMembers_);
    // A value that is no list holds no nicknames.
    if (found->second.getType() != engine::Value::Type::VECTOR) return;
    for (const engine::Value& nickname : found->second.asValueVector()) subscribeMembers_.push_back(nickname.asString());
}

/*
 * Fills one purchase record from its map, replacing all four fields on every reading so that a
 * record can be reused.
 */
#include "Data/Alliance/AllianceShopPurchaseHistory.h"

#include "Constants/ValueMapUtils.h"

void AllianceShopPurchaseHistory::fromValueMap(const engine::ValueMap& entry) {
    setItemId(try_get_int_value(entry, "item_id", 0));
    setItemNums(try_get_int_value(entry, "item_nums", 0));
    setUpdateTime(try_get_longlong_value(entry, "updatetime", 0));
    setNickname(try_get_string_value(entry, "nickname", ""));
}

/*
 * Reads one stock entry of three numbers from a server map and hands them out through plain
 * accessors.
 */
#include "Data/Alliance/AllianceInventory.h"

#include "Constants/ValueMapUtils.h"

// A missing key writes 0, so an entry read again from a partial map loses its earlier numbers.
void AllianceInventory::fromValueMap(const engine::ValueMap& map) {
    setId(try_get_int_value(map, "id", 0));
    setItemId(try_get_int_value(map, "item_id", 0));
    setItemNums(try_get_int_value(map, "item_nums", 0));
}

engine::ValueMap AllianceInventory::toValueMap() const { return engine::ValueMap(); }

int32_t AllianceInventory::getId() const { return id_; }
void AllianceInventory::setId(int32_t id) { id_ = id; }
int32_t AllianceInventory::getItemId() const { return itemId_; }
void AllianceInventory::setItemId(int32_t itemId) { itemId_ = itemId; }
int32_t AllianceInventory::getItemNums() const { return itemNums_; }
void AllianceInventory::setItemNums(int32_t itemNums) { itemNums_ = itemNums; }

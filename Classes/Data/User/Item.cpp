/*
 * Fills one bag stack from a server record, all or nothing: the keys are checked in a first pass
 * and the fields assigned in a second.
 */
#include "Data/User/Item.h"

#include <stdexcept>

#include "Constants/ValueMapUtils.h"
#include "base/Log.h"

Item::~Item() = default;

int Item::getId() const { return id_; }
void Item::setId(int id) { id_ = id; }
std::string Item::getUID() const { return uid_; }
void Item::setUID(std::string uid) { uid_ = std::move(uid); }
int Item::getItemId() const { return itemId_; }
void Item::setItemId(int itemId) { itemId_ = itemId; }
int Item::getCount() const { return count_; }
void Item::setCount(int count) { count_ = count; }

void Item::fromValueMap(const engine::ValueMap& record) {
    bool complete = true;
    for (const char* key : {"id", "uid", "item_id", "item_nums"}) {
        if (!valuemap_contains_key(record, key)) {
            // The loop goes on after a missing key, so the log gets a line for each one before the
            // throw.
            ENGINE_ASSERT_LOG();
            complete = false;
        }
    }
    // Checked before any field moves, so a stored stack is never left half-read.
    if (!complete) throw std::out_of_range("Item record lacks a key");
    // The keys are known to be present here, so at() does not throw for a missing one.
    id_ = record.at("id").asInt();
    uid_ = record.at("uid").asString();
    itemId_ = record.at("item_id").asInt();
    count_ = value_as_count(record.at("item_nums"));
}

#pragma once
// One stack of the player's item bag: the record id, the owner, the item kind
// and how many the player holds.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <string>

#include "base/Value.h"

class Item {
public:
    Item() = default;
    virtual ~Item();

    virtual int getId() const;
    virtual void setId(int id);
    virtual std::string getUID() const;
    virtual void setUID(std::string uid);
    virtual int getItemId() const;
    virtual void setItemId(int itemId);
    virtual int getCount() const;
    virtual void setCount(int count);

    // Reads "id", "uid" (text), "item_id" and "item_nums" (the count, 0 when negative). Each
    // missing key writes an assertion line; then a record lacking any of them
    // throws std::out_of_range before any field is changed.
    void fromValueMap(const engine::ValueMap& record);

private:
    int id_ = 0;
    std::string uid_;
    int itemId_ = 0;
    int count_ = 0;
};

#pragma once
// One entry of the alliance shop's stock: an item and how many the shop holds.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>

#include "base/Value.h"

class AllianceInventory {
public:
    AllianceInventory() = default;
    virtual ~AllianceInventory() = default;

    void fromValueMap(const engine::ValueMap& map);
    engine::ValueMap toValueMap() const;

    virtual int32_t getId() const;
    virtual void setId(int32_t id);
    virtual int32_t getItemId() const;
    virtual void setItemId(int32_t itemId);
    virtual int32_t getItemNums() const;
    virtual void setItemNums(int32_t itemNums);

private:
    int32_t id_ = 0;
    int32_t itemId_ = 0;
    int32_t itemNums_ = 0;
};

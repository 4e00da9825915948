#pragma once
// One item of the alliance shop that members have starred, with the nicknames
// of the members who starred it in the server's order. The alliance data
// keeps one record per item id. GL thread, no lock of its own.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Value.h"

class FavoriteAllianceItem {
public:
    FavoriteAllianceItem() = default;
    virtual ~FavoriteAllianceItem() = default;

    virtual int32_t getItemId() const { return itemId_; }
    virtual void setItemId(int32_t itemId) { itemId_ = itemId; }

    const std::vector<std::string>& getSubscribeMembers() const { return subscribeMembers_; }

    // "item_id" (0 when absent); "subscribe_nickname", when present, replaces
    // the nicknames by its elements as texts (a value that is no list leaves
    // none); without the key the nicknames stay.
    void fromValueMap(const engine::ValueMap& entry);
    // A new empty map; nothing of the record is written into it.
    engine::ValueMap toValueMap() const { return engine::ValueMap(); }

private:
    int32_t itemId_ = 0;
    std::vector<std::string> subscribeMembers_;
};

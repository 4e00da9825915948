#pragma once
// One purchase in the alliance shop: which item, how many, when (seconds on
// the server clock) and who bought it. The alliance data keeps the history as
// one list in the server's order. GL thread, no lock of its own.

#include <cstdint>
#include <string>
#include <utility>

#include "base/Value.h"

class AllianceShopPurchaseHistory {
public:
    AllianceShopPurchaseHistory() = default;
    virtual ~AllianceShopPurchaseHistory() = default;

    virtual int32_t getItemId() const { return itemId_; }
    virtual void setItemId(int32_t itemId) { itemId_ = itemId; }
    virtual int32_t getItemNums() const { return itemNums_; }
    virtual void setItemNums(int32_t itemNums) { itemNums_ = itemNums; }
    virtual int64_t getUpdateTime() const { return updateTime_; }
    virtual void setUpdateTime(int64_t updateTime) { updateTime_ = updateTime; }
    virtual std::string getNickname() const { return nickname_; }
    virtual void setNickname(std::string nickname) { nickname_ = std::move(nickname); }

    // "item_id", "item_nums", "updatetime", "nickname"; a missing key sets 0
    // or "".
    void fromValueMap(const engine::ValueMap& entry);
    // A new empty map; nothing of the record is written into it.
    engine::ValueMap toValueMap() const { return engine::ValueMap(); }

private:
    int32_t itemId_ = 0;
    int32_t itemNums_ = 0;
    int64_t updateTime_ = 0;
    std::string nickname_;
};

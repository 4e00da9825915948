#pragma once
// One alliance gift waiting for the player: which gift, its kind, when it
// expires (milliseconds; the server sends seconds), its status as the server
// last sent it (-1 before any), its content text and its reward.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "base/Value.h"

class RewardContent;

class AllianceGiftData {
public:
    // The server's own values; -1 until one was read.
    enum GiftStatus : int32_t { GiftStatusUnknown = -1 };

    AllianceGiftData();
    virtual ~AllianceGiftData();

    virtual int32_t getId() const { return id_; }
    virtual void setId(int32_t value) { id_ = value; }
    virtual int32_t getGiftId() const { return giftId_; }
    virtual void setGiftId(int32_t value) { giftId_ = value; }
    virtual int32_t getGiftType() const { return giftType_; }
    virtual void setGiftType(int32_t value) { giftType_ = value; }
    virtual int64_t getExpireTime() const { return expireTime_; }
    virtual void setExpireTime(int64_t value) { expireTime_ = value; }
    virtual GiftStatus getStatus() const { return status_; }
    virtual void setStatus(GiftStatus value) { status_ = value; }
    virtual std::string getGiftContent() const { return giftContent_; }
    virtual void setGiftContent(std::string value) { giftContent_ = std::move(value); }

    // The keyed fields (0 or "" when absent), the expire time turned into
    // milliseconds, the status only when sent, and the reward from a non-empty
    // "reward_content" map (none otherwise).
    void fromValueMap(const engine::ValueMap& map);
    std::shared_ptr<RewardContent> getRewardContent() const { return rewardContent_; }

private:
    int32_t id_ = 0;
    int32_t giftId_ = 0;
    int32_t giftType_ = 0;
    int64_t expireTime_ = 0;
    GiftStatus status_ = GiftStatusUnknown;
    std::string giftContent_;
    std::shared_ptr<RewardContent> rewardContent_;
};

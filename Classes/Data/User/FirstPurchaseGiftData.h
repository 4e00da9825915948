#pragma once
// The player's first-purchase offer: whether it runs (until its expiry, server
// time in milliseconds) or waits to be claimed, the gems counted towards it and
// its reward. Each read of a server reply replaces every field.
//
// No lock of its own: its holder guards it; GL thread.

#include <cstdint>
#include <memory>

#include "base/Value.h"

class RewardContent;

class FirstPurchaseGiftData {
public:
    enum Status : int { NONE = 0, RUNNING = 1, CLAIMABLE = 2 };

    FirstPurchaseGiftData() = default;
    virtual ~FirstPurchaseGiftData();

    virtual Status getStatus() const;
    virtual void setStatus(Status status);
    virtual int64_t getExpireTime() const;
    virtual void setExpireTime(int64_t expireTime);
    virtual int getDiamond() const;
    virtual void setDiamond(int diamond);
    virtual int getDiamondMax() const;
    virtual void setDiamondMax(int diamondMax);

    // The gift's reward; empty when the reply had none.
    std::shared_ptr<RewardContent> getRewardContent() const;

    // The offer runs: status 1 and server time strictly before the expiry.
    bool canShowCountdown() const;
    // A purchase was made and the reward may be claimed: status 2.
    bool isClaimable() const;
    bool canShowAnimation() const;

    // "first_purchase_status", "first_purchase_expired_time",
    // "first_purchase_diamond", "first_purchase_diamond_max" (0 when absent)
    // and "first_purchase_reward" (none when absent or empty).
    void fromValueMap(const engine::ValueMap& record);

private:
    Status status_ = NONE;
    int64_t expireTime_ = 0;
    int diamond_ = 0;
    int diamondMax_ = 0;
    std::shared_ptr<RewardContent> rewardContent_;
};

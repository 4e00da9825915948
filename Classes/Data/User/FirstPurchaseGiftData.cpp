/*
 * Turns the first-purchase part of a server reply into a status, an expiry, gem counts and a
 * reward, then answers what may be shown from the status and the server clock. The status itself
 * never moves with time: an expired offer stays RUNNING here and just stops showing.
 */
#include "Data/User/FirstPurchaseGiftData.h"

#include "Config/Reward/RewardContent.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"

FirstPurchaseGiftData::~FirstPurchaseGiftData() = default;

FirstPurchaseGiftData::Status FirstPurchaseGiftData::getStatus() const { return status_; }
void FirstPurchaseGiftData::setStatus(Status status) { status_ = status; }
int64_t FirstPurchaseGiftData::getExpireTime() const { return expireTime_; }
void FirstPurchaseGiftData::setExpireTime(int64_t expireTime) { expireTime_ = expireTime; }
int FirstPurchaseGiftData::getDiamond() const { return diamond_; }
void FirstPurchaseGiftData::setDiamond(int diamond) { diamond_ = diamond; }
int FirstPurchaseGiftData::getDiamondMax() const { return diamondMax_; }
void FirstPurchaseGiftData::setDiamondMax(int diamondMax) { diamondMax_ = diamondMax; }

// The caller shares ownership, so a reward it took stays alive after a later read resets the one
// held here.
std::shared_ptr<RewardContent> FirstPurchaseGiftData::getRewardContent() const { return rewardContent_; }

bool FirstPurchaseGiftData::canShowCountdown() const {
    // With an expiry of 5000, a server time of 4999 still counts down and 5000 does not.
    return status_ == RUNNING && GameUser::correctedNow() < expireTime_;
}

bool FirstPurchaseGiftData::isClaimable() const { return status_ == CLAIMABLE; }

bool FirstPurchaseGiftData::canShowAnimation() const { return canShowCountdown() || isClaimable(); }

void FirstPurchaseGiftData::fromValueMap(const engine::ValueMap& record) {
    // Any other number is kept as it came: it shows nothing.
    setStatus(static_cast<Status>(try_get_int_value(record, "first_purchase_status", 0)));
    // An absent expiry becomes 0, already past for a present-day server time, so a running offer
    // without one shows no countdown.
    setExpireTime(try_get_longlong_value(record, "first_purchase_expired_time", 0));
    setDiamond(try_get_int_value(record, "first_purchase_diamond", 0));
    setDiamondMax(try_get_int_value(record, "first_purchase_diamond_max", 0));
    // Cleared first, so a reply without a reward does not leave the previous one behind.
    rewardContent_.reset();
    const auto reward = record.find("first_purchase_reward");
    // The type is checked before asValueMap is called, and an empty map counts as no reward.
    if (reward != record.end() && reward->second.getType() == engine::Value::Type::MAP &&
        !reward->second.asValueMap().empty())
        rewardContent_ = RewardContent::getRewardContent(reward->second.asValueMap());
}

/*
 * Fills one gift record from a server map: plain keys pass through the setters, then the expire
 * time, status and reward are settled on the fields themselves.
 */
#include "Data/Alliance/AllianceGiftData.h"

#include <limits>

#include "Config/Reward/RewardContent.h"
#include "Constants/ValueMapUtils.h"

AllianceGiftData::AllianceGiftData() = default;
AllianceGiftData::~AllianceGiftData() = default;

void AllianceGiftData::fromValueMap(const engine::ValueMap& map) {
    setId(try_get_int_value(map, "id", 0));
    setGiftId(try_get_int_value(map, "gift_id", 0));
    setGiftType(try_get_int_value(map, "gift_type", 0));
    setExpireTime(try_get_longlong_value(map, "expire_time", 0));
    setGiftContent(try_get_string_value(map, "gift_content", ""));
    // Seconds to milliseconds, saturating rather than overflowing on a corrupt value.
    constexpr int64_t kLimit = std::numeric_limits<int64_t>::max() / 1000;
    // The setter above has stored seconds, and this step rewrites the same field once per reading:
    // 1700000000 becomes 1700000000000.
    expireTime_ = expireTime_ > kLimit ? std::numeric_limits<int64_t>::max()
                  : expireTime_ < -kLimit ? std::numeric_limits<int64_t>::min()
                                          : expireTime_ * 1000;
    if (valuemap_contains_key(map, "status")) status_ = static_cast<GiftStatus>(try_get_int_value(map, "status", 0));
    // Static, so that the reference below stays valid if the fallback itself is handed back.
    static const engine::ValueMap none;
    const engine::ValueMap& reward = try_get_value_map(map, "reward_content", none);
    rewardContent_ = reward.empty() ? nullptr : RewardContent::getRewardContent(reward);
}

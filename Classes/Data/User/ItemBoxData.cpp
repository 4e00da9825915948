/*
 * Reads a box's id and reward from a record, replacing both each time.
 */
#include "Data/User/ItemBoxData.h"

#include "Config/Reward/RewardContent.h"
#include "Constants/ValueMapUtils.h"

void ItemBoxData::fromValueMap(const engine::ValueMap& record) {
    id = try_get_int_value(record, "id", 0);
    // The reference below may bind to this fallback, so it must be a named object, not a
    // temporary.
    static const engine::ValueMap none;
    const engine::ValueMap& reward = try_get_value_map(record, "reward_content", none);
    rewardContent = reward.empty() ? nullptr : RewardContent::getRewardContent(reward);
}

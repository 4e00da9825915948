/*
 * Reads a slot's kind and leaves the building of its reward to RewardContent's factory.
 */
#include "Config/Casino/CasinoChestContent.h"

#include "Config/Reward/RewardContent.h"
#include "Constants/ValueMapUtils.h"

CasinoChestContent::Type CasinoChestContent::getType() const { return _type; }
void CasinoChestContent::setType(Type type) { _type = type; }

std::shared_ptr<RewardContent> CasinoChestContent::getRewardContent() const { return _rewardContent; }

void CasinoChestContent::fromValueMap(RowView map) {
    setType(static_cast<Type>(try_get_int_value(map, "type", 0)));
    static const engine::ValueMap kNone;
    const engine::ValueMap& reward = try_get_value_map(map, "reward_content", kNone);
    // An empty map never reaches the factory, and a reward from an earlier read is dropped.
    _rewardContent = reward.empty() ? nullptr : RewardContent::getRewardContent(reward);
}

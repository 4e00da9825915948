#pragma once
// What one box item holds: the box's item id and the reward it gives.
// Its store's lock guards it.
// GL thread: answers fill it and screens read it.

#include <memory>

#include "base/Value.h"

class RewardContent;

class ItemBoxData {
public:
    int id = 0;
    // Null when the box names no reward.
    std::shared_ptr<RewardContent> rewardContent;

    // "id" (0 when absent) and "reward_content" (a map; none when absent or empty).
    void fromValueMap(const engine::ValueMap& record);
};

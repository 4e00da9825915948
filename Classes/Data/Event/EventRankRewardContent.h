#pragma once
// One reward of a score event given to the ranks from min to max.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <memory>
#include <vector>

#include "base/Value.h"

class RewardContent;
class EventRankRewardContent;

using EventRankRewardContents = std::vector<std::shared_ptr<EventRankRewardContent>>;

class EventRankRewardContent {
public:
    EventRankRewardContent(std::shared_ptr<RewardContent> reward, int min, int max);

    std::shared_ptr<RewardContent> getReward() const;
    int getMin() const;
    int getMax() const;

    // When the key holds a list: the list is emptied and refilled with one
    // reward per map element holding a "reward_content" map ("min" and
    // "max" 0 when absent). Any other value leaves the list as it was.
    static void readList(const engine::ValueMap& record, const char* key, EventRankRewardContents& into);

private:
    int min_ = 0;
    int max_ = 0;
    std::shared_ptr<RewardContent> reward_;
};

/*
 * Pairs a reward with the span of ranks that earns it, and reads lists of such pairs for
 * EventInfoData and EventHistoryData. An object has no setters, so an update replaces the list.
 */
#include "Data/Event/EventRankRewardContent.h"

#include "Config/Reward/RewardContent.h"
#include "Constants/ValueMapUtils.h"

EventRankRewardContent::EventRankRewardContent(std::shared_ptr<RewardContent> reward, int min, int max)
    : min_(min), max_(max), reward_(std::move(reward)) {}

std::shared_ptr<RewardContent> EventRankRewardContent::getReward() const { return reward_; }
int EventRankRewardContent::getMin() const { return min_; }
int EventRankRewardContent::getMax() const { return max_; }

void EventRankRewardContent::readList(const engine::ValueMap& record, const char* key, EventRankRewardContents& into) {
    if (!isValueVector(record, key)) return;
    EventRankRewardContents list;
    forEachValueMapVector(record, key, [&list](const engine::ValueMap& element) {
        // An entry without its reward map is dropped together with its rank span.
        if (!isValueMap(element, "reward_content")) return;
        list.push_back(std::make_shared<EventRankRewardContent>(
            RewardContent::getRewardContent(element.at("reward_content").asValueMap()),
            try_get_int_value(element, "min", 0), try_get_int_value(element, "max", 0)));
    });
    into.swap(list);
}

#pragma once
// One main quest as the server reports it: id, state ("st": 0 running, 1
// done), claimed flag, progress and its reward; its place in its list comes
// from the quest description. No lock of its own: its store guards it.
// GL thread: answers fill it and screens read it.

#include <memory>
#include <string>

#include "base/Value.h"

class RewardContent;

class QuestData final {
public:
    // The categories of the main quests, each under its key in a quest-list answer.
    enum Category : int {
        BUILDING = 1,
        RESEARCH = 2,
        TRAINING = 3,
        RESOURCE = 4,
        BATTLE = 5,
        OTHERS = 6,
        EQUIPMENT = 7
    };

    QuestData() = default;

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getStatus() const;
    virtual void setStatus(int status);
    virtual int getClaimed() const;
    virtual void setClaimed(int claimed);
    virtual int getCurrent() const;
    virtual void setCurrent(int current);
    virtual int getTotal() const;
    virtual void setTotal(int total);
    virtual int getViewOrder() const;
    virtual void setViewOrder(int viewOrder);

    // Done and not yet claimed.
    bool isClaimable() const;
    std::shared_ptr<RewardContent> getRewardContent() const;

    // The description's name key (not translated); empty without a description.
    std::string getName() const;
    // The translated hint, built from the description and detail rows on the
    // first call that finds them and kept; empty (and tried again next time)
    // when either row is missing.
    std::string getTips();
    // Text keys of a quest's resource index, gold (index 5, or 4 for the
    // second) included or left out; empty for any other index.
    static std::string getResourceWithDiamondName(int index);
    static std::string getResourceName(int index);

    // "id", "st", "claim", "p", "p_max" when present (an absent key keeps the
    // field); the view order from the description (0 without one); the reward
    // from "reward_content" (none when absent or empty).
    void fromValueMap(const engine::ValueMap& record);

private:
    int id_ = 0;
    int status_ = 0;
    int claimed_ = 0;
    int current_ = 0;
    int total_ = 0;
    int viewOrder_ = 0;
    std::string tips_;
    std::shared_ptr<RewardContent> rewardContent_;
};

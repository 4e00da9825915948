#pragma once
// One timed task (daily, alliance or VIP list): a timed queue with the task's
// row, quality, whole running time and reward as the server sent them.
// Status 1 means running. Its holder's lock guards it.
// GL thread: answers fill it and screens read it.

#include <cstdint>

#include "Data/Queue/IQueue.h"
#include "base/Value.h"

class DailyQuestData : public IQueue {
public:
    DailyQuestData() = default;
    ~DailyQuestData() override;

    virtual int getQuestId() const;
    virtual void setQuestId(int questId);
    virtual int getQuestQualityId() const;
    virtual void setQuestQualityId(int qualityId);
    // Seconds, as the server counts the task's whole time.
    virtual int64_t getTotalTime() const;
    virtual void setTotalTime(int64_t totalTime);
    // Reward key to amount, or the item id under "itemid".
    virtual const engine::ValueMap& getReward() const;
    virtual void setReward(engine::ValueMap reward);

    // Reads the server record in place: "id", "uid", "status", "starttime",
    // "endtime" (seconds), the speed-up part ("boost_map" or "boost_info"),
    // "quest_id", "quest_quality_id", "total_time" and "reward" (the JSON text
    // of an object, its entries added to the reward; any other form leaves
    // it); absent keys leave their fields.
    void fromValueMap(const engine::ValueMap& record);

private:
    int questId_ = 0;
    int questQualityId_ = 0;
    int64_t totalTime_ = 0;
    engine::ValueMap reward_;
};

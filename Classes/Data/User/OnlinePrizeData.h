#pragma once
// The prize for time spent online: its record and prize ids, its countdown
// (server time in milliseconds), its state and its reward with the one item
// it carries. Updated in place: a read without "id" changes nothing, and
// absent reward keys keep the reward held. No lock of its own.
// GL thread: answers fill it and screens read it.

#include <cstdint>

#include "base/Value.h"

class OnlinePrizeData {
public:
    // -1 while no status was read, 0 counting down, 1 to be claimed.
    static constexpr int kNoStatus = -1;

    OnlinePrizeData() = default;
    virtual ~OnlinePrizeData();

    virtual int getId() const;
    virtual void setId(int id);
    virtual int getPrizeId() const;
    virtual void setPrizeId(int prizeId);
    virtual int64_t getStartTime() const;
    virtual void setStartTime(int64_t startTime);
    virtual int64_t getEndTime() const;
    virtual void setEndTime(int64_t endTime);
    virtual int getStatus() const;
    virtual void setStatus(int status);
    virtual int getType() const;
    virtual void setType(int type);
    virtual engine::ValueMap getRewardContent() const;
    virtual void setRewardContent(const engine::ValueMap& reward);
    virtual int getItemId() const;
    virtual void setItemId(int itemId);
    virtual int getItemNum() const;
    virtual void setItemNum(int itemNum);

    // "id", "prize_id", "starttime" and "endtime" (seconds, kept × 1000),
    // "status", "type", "reward_content" with its "item" map.
    void fromValueMap(const engine::ValueMap& record);

private:
    int id_ = 0;
    int prizeId_ = 0;
    int64_t startTime_ = 0;
    int64_t endTime_ = 0;
    int status_ = kNoStatus;
    int type_ = 0;
    engine::ValueMap rewardContent_;
    int itemId_ = 0;
    int itemNum_ = 0;
};

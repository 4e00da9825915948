#pragma once
// The player's VIP state: level and points, whether VIP is active and over
// which span, the daily login streak, the free building time VIP grants and
// whether a level promotion by item is open. One record, held by GameUser.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <cstdint>

#include "base/Value.h"

class VipData {
public:
    VipData() = default;
    virtual ~VipData();

    virtual int getLevel() const;
    virtual void setLevel(int level);
    virtual int getPoints() const;
    virtual void setPoints(int points);
    virtual int getActive() const;
    virtual void setActive(int active);
    virtual int getPromotion() const;
    virtual void setPromotion(int promotion);
    virtual int getItem() const;
    virtual void setItem(int item);
    // Milliseconds since the epoch, server time; -1 until the first VIP record.
    virtual int64_t getStartTime() const;
    virtual void setStartTime(int64_t startTime);
    virtual int64_t getEndTime() const;
    virtual void setEndTime(int64_t endTime);
    virtual int getLoginDays() const;
    virtual void setLoginDays(int loginDays);
    virtual int getNextLoginPoints() const;
    virtual void setNextLoginPoints(int nextLoginPoints);
    virtual int getBuildingFreeTime() const;
    virtual void setBuildingFreeTime(int buildingFreeTime);

    // Replaces the whole record: a missing key reads as 0, so a reply never
    // leaves old and new values mixed. The times come in seconds. The free
    // building time is handed on to GameUser::setFreeTime.
    void fromValueMap(const engine::ValueMap& record);

private:
    int level_ = 0;
    int points_ = 0;
    int active_ = 0;
    int promotion_ = 0;
    int item_ = 0;
    int64_t startTime_ = -1;
    int64_t endTime_ = -1;
    int loginDays_ = 0;
    int nextLoginPoints_ = 0;
    int buildingFreeTime_ = 0;
};

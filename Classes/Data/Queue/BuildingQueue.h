#pragma once
// One builder queue of the city: the construction, upgrade or removal job it
// has in hand, the building it works on and the alliance help state. Idle
// means no job (status 0) and the end time passed on the server clock; the
// tests read the clock afresh each time. Type 0 is the permanent builder; any
// other type is usable only while the player has effect 4.
// GL thread: answers fill it and screens read it.

#include <cstdint>

#include "Data/Queue/IQueue.h"
#include "base/Value.h"

class BuildingQueue : public IQueue {
public:
    static constexpr int EFFECT_EXTRA_QUEUE = 4;

    BuildingQueue() = default;
    ~BuildingQueue() override;

    virtual int getType() const;
    virtual void setType(int type);
    virtual int getBuildingId() const;
    virtual void setBuildingId(int buildingId);
    // The server's "process", kept and sent back unchanged.
    virtual int getProcess() const;
    virtual void setProcess(int process);
    virtual int64_t getExpireTime() const;
    virtual void setExpireTime(int64_t expireTime);
    // The server's "help_id": 0 while help may still be asked; -1 when never sent.
    virtual int getHelped() const;
    virtual void setHelped(int helped);

    // A finish sent and not yet answered: the job is neither idle nor offered
    // again. Any record of the server ends it.
    bool isPending() const;
    void setPending(bool pending);

    bool isIdle() const;
    bool isBusy() const;
    bool isAvailable() const;
    bool isAvailableAndIdle() const;
    // Busy with at most the player's free time left (overdue included); never pending.
    bool canFree() const;
    // Busy with more than the free time left; never pending.
    bool canSpeedup() const;
    bool canHelp() const;

    // Reads the server record in place (times in seconds, as text); absent keys
    // leave their fields, except the speed-up record, emptied without either of
    // its keys. The building worked on is told its queue while a job is in
    // hand; a building whose job ended, or that the queue left, is told none.
    void fromValueMap(const engine::ValueMap& record);
    // The client form: times as 64-bit milliseconds; no speed-up record.
    engine::ValueMap toValueMap() const;

private:
    int type_ = 0;
    int buildingId_ = 0;
    int process_ = 0;
    int64_t expireTime_ = 0;
    int helped_ = -1;
    bool pending_ = false;
};

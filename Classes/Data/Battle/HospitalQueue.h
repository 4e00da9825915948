#pragma once
// The player's one healing queue: a timed job healing wounded soldiers.
// GL thread: answers fill it and screens read it; no lock of its own.

#include <memory>
#include <unordered_map>

#include "Data/Queue/IQueue.h"
#include "base/Value.h"

class BarrackData;

class HospitalQueue : public IQueue {
public:
    using Soldiers = std::unordered_map<int, std::shared_ptr<BarrackData>>;

    HospitalQueue() = default;
    ~HospitalQueue() override;

    // The server's "process", kept as it came.
    virtual int getProcess() const;
    virtual void setProcess(int process);
    // The server's "help_id": 0 means alliance help not yet asked; -1 when
    // the server never sent one.
    virtual int getHelped() const;
    virtual void setHelped(int helped);
    // Status 1: healing runs.
    virtual bool isBusy() const;
    // In an alliance, busy, and help not yet asked.
    virtual bool canHelp() const;
    virtual bool canSpeedup() const;
    // Soldier kind -> record whose soldier count is the number being healed.
    const Soldiers& getHealingSoldiers() const;
    int getHealingTotal() const;

    // Refills in place from "queue_id", "uid", "process", "status" (a record
    // lacking one of these changes nothing), "starttime", "endtime" (seconds),
    // "content" (soldier id text -> count, 0 when negative), "help_id" and the speed-up record.
    // Without "content" the parse stops after the times.
    void fromValueMap(const engine::ValueMap& record);
    // The client form: times as decimal texts of milliseconds.
    engine::ValueMap toValueMap() const;

private:
    int process_ = 0;
    int helped_ = -1;
    Soldiers healingSoldiers_;
};

#pragma once
// The player's gems on deposit in the gold store: the plan, the amount, its
// run (server time in seconds) and its state. Each read of a deposit answer
// replaces every field. No lock of its own: its holder guards it.
// GL thread: answers fill it and screens read it.

#include <cstdint>
#include <string>

#include "base/Value.h"

class GoldStoreDepositData {
public:
    enum Status : int { IDLE = 0, RUNNING = 1, FINISHED = 2 };

    GoldStoreDepositData() = default;
    virtual ~GoldStoreDepositData();

    virtual std::string getId() const;
    virtual void setId(std::string id);
    virtual int getReceipt() const;
    virtual void setReceipt(int receipt);
    virtual double getDiamond() const;
    virtual void setDiamond(double diamond);
    virtual int64_t getStartTime() const;
    virtual void setStartTime(int64_t startTime);
    virtual int64_t getEndTime() const;
    virtual void setEndTime(int64_t endTime);
    virtual int getStatus() const;
    virtual void setStatus(int status);

    bool isIdle() const;
    // Running and its end not reached (server seconds).
    bool isProcessing() const;
    // Finished, or running past its end.
    bool isFinished() const;

    // "id", "receipt", "diamond", "starttime", "endtime", "status"; each
    // absent key gives its default.
    void fromValueMap(const engine::ValueMap& record);

private:
    std::string id_;
    int receipt_ = 0;
    double diamond_ = 0;
    int64_t startTime_ = 0;
    int64_t endTime_ = 0;
    int status_ = IDLE;
};

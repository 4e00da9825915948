#pragma once
// The player's deposit in the gold store: which offer ("receipt"), the gems
// put in, when it started and ends (server time, seconds) and its status
// (0 no deposit, 1 running, 2 finished). Each read replaces every field;
// missing or mistyped keys read as 0 or "".
//
// No lock of its own: its holder guards it; GL thread.

#include <cstdint>
#include <string>

#include "base/Value.h"

class GoldStoreDepositData {
public:
    GoldStoreDepositData() = default;
    virtual ~GoldStoreDepositData();

    const std::string& getId() const { return id_; }
    int getReceipt() const { return receipt_; }
    double getDiamond() const { return diamond_; }
    int64_t getStartTime() const { return startTime_; }
    int64_t getEndTime() const { return endTime_; }
    int getStatus() const { return status_; }

    // No deposit placed.
    bool isIdle() const;
    // Status 1 and the server's time before the end.
    bool isProcessing() const;
    // Status 2, or status 1 at or past the end.
    bool isFinished() const;

    // "id", "receipt", "diamond", "starttime", "endtime", "status".
    void fromValueMap(const engine::ValueMap& record);

private:
    std::string id_;
    int receipt_ = 0;
    double diamond_ = 0;
    int64_t startTime_ = 0;
    int64_t endTime_ = 0;
    int status_ = 0;
};

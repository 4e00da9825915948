#pragma once
// A timed training order into one queue: a count above 0 and within the
// soldier cap, an unlocked kind, and an existing queue that is not running.
// A local object of its caller; GL thread.

#include <string>

#include "Logic/Validator/RequestValidator.h"

class SoldierTrainingValidator : public RequestValidator {
public:
    SoldierTrainingValidator() = default;
    ~SoldierTrainingValidator() override = default;

    bool validate() override;
    virtual int getQueueId() const;
    virtual void setQueueId(int queueId);
    virtual int getSoldierId() const;
    virtual void setSoldierId(int soldierId);
    virtual int getSoldierNums() const;
    virtual void setSoldierNums(int soldierNums);

private:
    int queueId_ = 0;
    int soldierId_ = 0;
    int soldierNums_ = 0;
};

#pragma once
// An instant training order: a count above 0 and within the building cap
// (the unit's extra limit left out), an unlocked kind and diamonds for the
// price. The queue id is carried for the caller. A local object of its
// caller; GL thread.

#include <string>

#include "Logic/Validator/RequestValidator.h"

class SoldierTrainingImmediateValidator : public RequestValidator {
public:
    SoldierTrainingImmediateValidator() = default;
    ~SoldierTrainingImmediateValidator() override = default;

    bool validate() override;
    virtual int getQueueId() const;
    virtual void setQueueId(int queueId);
    virtual int getSoldierId() const;
    virtual void setSoldierId(int soldierId);
    virtual int getSoldierNums() const;
    virtual void setSoldierNums(int soldierNums);

    // Units the diamonds pay for, from the building cap down; 0 for a locked
    // kind, a missing queue or a running one (each logged).
    static int getMaxNumber(int soldierId, int queueId);

private:
    int queueId_ = 0;
    int soldierId_ = 0;
    int soldierNums_ = 0;
};

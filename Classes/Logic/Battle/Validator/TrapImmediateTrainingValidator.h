#pragma once
// An instant trap order: a count above 0 and within the trap cap and an
// unlocked kind; the price is the immediate-resource check's. The queue id is
// carried for the caller. A local object of its caller; GL thread.

#include <string>

#include "Logic/Validator/RequestValidator.h"

class TrapImmediateTrainingValidator : public RequestValidator {
public:
    TrapImmediateTrainingValidator() = default;
    ~TrapImmediateTrainingValidator() override = default;

    bool validate() override;
    virtual int getQueueId() const;
    virtual void setQueueId(int queueId);
    virtual int getTrapId() const;
    virtual void setTrapId(int trapId);
    virtual int getTrapNums() const;
    virtual void setTrapNums(int trapNums);

private:
    int queueId_ = 0;
    int trapId_ = 0;
    int trapNums_ = 0;
};

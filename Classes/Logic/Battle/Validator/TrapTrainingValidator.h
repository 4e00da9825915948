#pragma once
// A timed trap order into one queue: a count above 0 and within what the
// walls still hold (the trap cap minus the traps owned), an unlocked kind,
// and an existing queue that is not running. A local object of its caller;
// GL thread.

#include <string>

#include "Logic/Validator/RequestValidator.h"

class TrapTrainingValidator : public RequestValidator {
public:
    TrapTrainingValidator() = default;
    ~TrapTrainingValidator() override = default;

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

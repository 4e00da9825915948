#pragma once
// A trap order the village pays in resources: a count above 0 and within
// the trap cap, an unlocked kind and enough of every resource. getMaxNumber
// tells a panel how many traps the resources pay for. A local object of its
// caller; GL thread.

#include <string>

#include "Logic/Validator/RequestValidator.h"

class TrapTrainingResourceValidator : public RequestValidator {
public:
    TrapTrainingResourceValidator() = default;
    ~TrapTrainingResourceValidator() override = default;

    bool validate() override;
    virtual int getTrapId() const;
    virtual void setTrapId(int trapId);
    virtual int getTrapNums() const;
    virtual void setTrapNums(int trapNums);

    // Traps the resources pay for, within the trap cap minus the traps owned
    // (negative when more are owned than the walls hold); 0 for a locked kind
    // (logged "trap locked").
    static int getMaxNumber(int trapId);

private:
    int trapId_ = 0;
    int trapNums_ = 0;
};

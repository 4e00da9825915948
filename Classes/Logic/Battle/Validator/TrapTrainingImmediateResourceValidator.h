#pragma once
// The diamond price of an instant trap order: a count above 0 and within
// the trap cap, an unlocked kind, and a balance that pays the price, which
// validate keeps (also after a refusal on diamonds). A local object of its
// caller; GL thread.

#include <string>

#include "Logic/Validator/RequestValidator.h"

class TrapTrainingImmediateResourceValidator : public RequestValidator {
public:
    TrapTrainingImmediateResourceValidator() = default;
    ~TrapTrainingImmediateResourceValidator() override = default;

    bool validate() override;
    virtual int getTrapId() const;
    virtual void setTrapId(int trapId);
    virtual int getTrapNums() const;
    virtual void setTrapNums(int trapNums);
    virtual double getDiamond() const;

    // Traps the diamonds pay for, from the trap cap minus the traps owned
    // down; 0 for a locked kind.
    static int getMaxNumber(int trapId);

private:
    int trapId_ = 0;
    int trapNums_ = 0;
    double diamond_ = 0.0;
};

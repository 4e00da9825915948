#pragma once
// The diamond price of an instant training order: a count above 0 and
// within the soldier cap, an unlocked kind, and a balance that pays the
// price, which validate keeps (also after a refusal on diamonds). A local
// object of its caller; GL thread.

#include <string>

#include "Logic/Validator/RequestValidator.h"

class SoldierTrainingImmediateResourceValidator : public RequestValidator {
public:
    SoldierTrainingImmediateResourceValidator() = default;
    ~SoldierTrainingImmediateResourceValidator() override = default;

    bool validate() override;
    virtual int getSoldierId() const;
    virtual void setSoldierId(int soldierId);
    virtual int getSoldierNums() const;
    virtual void setSoldierNums(int soldierNums);
    virtual double getDiamond() const;

    // Units the diamonds pay for, from the soldier cap down; 0 for a locked kind.
    static int getMaxNumber(int soldierId);

private:
    int soldierId_ = 0;
    int soldierNums_ = 0;
    double diamond_ = 0.0;
};

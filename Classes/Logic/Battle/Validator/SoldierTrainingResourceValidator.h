#pragma once
// A training order the village pays in resources: a count above 0 and
// within the soldier cap, an unlocked kind and enough of every resource.
// getMaxNumber tells a panel how many units the resources pay for. A local
// object of its caller; GL thread.

#include <string>

#include "Logic/Validator/RequestValidator.h"

class SoldierTrainingResourceValidator : public RequestValidator {
public:
    SoldierTrainingResourceValidator() = default;
    ~SoldierTrainingResourceValidator() override = default;

    bool validate() override;
    virtual int getSoldierId() const;
    virtual void setSoldierId(int soldierId);
    virtual int getSoldierNums() const;
    virtual void setSoldierNums(int soldierNums);

    // Units the village's resources pay for, within the soldier cap; 0 for a
    // locked kind (logged "soldier locked").
    static int getMaxNumber(int soldierId);

private:
    int soldierId_ = 0;
    int soldierNums_ = 0;
};

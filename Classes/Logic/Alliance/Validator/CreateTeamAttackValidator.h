#pragma once
// Starting a rally: nothing is checked on the device, whatever war id it
// holds. A local object of its caller; GL thread.

#include "Logic/Validator/RequestValidator.h"

class CreateTeamAttackValidator : public RequestValidator {
public:
    bool validate() override { return true; }
    virtual int getWarId() const { return warId_; }
    virtual void setWarId(int warId) { warId_ = warId; }

private:
    int warId_ = 0;
};

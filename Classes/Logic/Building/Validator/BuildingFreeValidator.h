#pragma once
// The free finish of a builder queue: the queue may be finished free and its
// building has a job in hand.
// A local object of its caller; GL thread.

#include "Logic/Building/Validator/BuildingValidator.h"

class BuildingFreeValidator : public BuildingValidator {
public:
    BuildingFreeValidator() = default;
    ~BuildingFreeValidator() override = default;

    bool validate() override;
    virtual int getQueueId() const;
    virtual void setQueueId(int queueId);

private:
    int queueId_ = 0;
};

#pragma once
// The finish of a builder queue: the queue exists and its building has a job in hand.
// A local object of its caller; GL thread.

#include "Logic/Building/Validator/BuildingValidator.h"

class BuildingCompleteValidator : public BuildingValidator {
public:
    BuildingCompleteValidator() = default;
    ~BuildingCompleteValidator() override = default;

    bool validate() override;
    virtual int getQueueId() const;
    virtual void setQueueId(int queueId);

private:
    int queueId_ = 0;
};

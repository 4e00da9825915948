#pragma once
// Collecting a finished healing batch: the healing queue runs and its end
// time (server clock) has come. The queue id is carried for the caller. A
// local object of its caller; GL thread.

#include <string>

#include "Logic/Validator/RequestValidator.h"

class SoldierRecoverCompleteValidator : public RequestValidator {
public:
    SoldierRecoverCompleteValidator() = default;
    ~SoldierRecoverCompleteValidator() override = default;

    bool validate() override;
    virtual int getQueueId() const;
    virtual void setQueueId(int queueId);

private:
    int queueId_ = 0;
};

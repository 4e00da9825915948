#pragma once
// The answer to the dismissal of wounded soldiers: stores the healing queue
// and the hospital.
// Registered under "edhs". GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class DismissHospitalSoldierHandler : public AnswerHandler<DismissHospitalSoldierHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<DismissHospitalSoldierHandler>;
    DismissHospitalSoldierHandler() = default;
};

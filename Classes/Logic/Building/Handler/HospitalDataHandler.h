#pragma once
// The hospital data ("eop"): the healing queue from "queue" and the wounded
// from "hospital", then "ui_hospital_data_updated". A missing key is logged
// as an assertion and only the key present is applied.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class HospitalDataHandler : public AnswerHandler<HospitalDataHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<HospitalDataHandler>;
    HospitalDataHandler() = default;
};

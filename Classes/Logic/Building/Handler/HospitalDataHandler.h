#pragma once
// The hospital data ("eop"): the healing queue from "queue" and the wounded
// from "hospital", then "ui_hospital_data_updated". A missing key is logged
// as an assertion and only the key present is applied.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class HospitalDataHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<HospitalDataHandler> getInstance();

    HospitalDataHandler(const HospitalDataHandler&) = delete;
    HospitalDataHandler& operator=(const HospitalDataHandler&) = delete;
    virtual ~HospitalDataHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    HospitalDataHandler() = default;
};

#pragma once
// The answer to the dismissal of wounded soldiers: stores the healing queue
// and the hospital.
// Registered under "edhs". GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class DismissHospitalSoldierHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<DismissHospitalSoldierHandler> getInstance();

    DismissHospitalSoldierHandler(const DismissHospitalSoldierHandler&) = delete;
    DismissHospitalSoldierHandler& operator=(const DismissHospitalSoldierHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~DismissHospitalSoldierHandler();

private:
    DismissHospitalSoldierHandler() = default;
};

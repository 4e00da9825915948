#pragma once
// The answer to an instant healing order: stores the healing queue and the
// hospital and announces them.
// Registered under "esri". GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class SoldierRecoverImmediateHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<SoldierRecoverImmediateHandler> getInstance();

    SoldierRecoverImmediateHandler(const SoldierRecoverImmediateHandler&) = delete;
    SoldierRecoverImmediateHandler& operator=(const SoldierRecoverImmediateHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~SoldierRecoverImmediateHandler();

private:
    SoldierRecoverImmediateHandler() = default;
};

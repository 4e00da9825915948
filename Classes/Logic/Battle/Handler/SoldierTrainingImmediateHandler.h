#pragma once
// The answer to an instant training order: stores the queue and the
// trained kind's troop record and announces them.
// Registered under "esti". GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class SoldierTrainingImmediateHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<SoldierTrainingImmediateHandler> getInstance();

    SoldierTrainingImmediateHandler(const SoldierTrainingImmediateHandler&) = delete;
    SoldierTrainingImmediateHandler& operator=(const SoldierTrainingImmediateHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~SoldierTrainingImmediateHandler();

private:
    SoldierTrainingImmediateHandler() = default;
};

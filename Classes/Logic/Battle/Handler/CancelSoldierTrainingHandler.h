#pragma once
// The answer to the cancellation of a training batch: stores the queue.
// Registered under "ecst". GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class CancelSoldierTrainingHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<CancelSoldierTrainingHandler> getInstance();

    CancelSoldierTrainingHandler(const CancelSoldierTrainingHandler&) = delete;
    CancelSoldierTrainingHandler& operator=(const CancelSoldierTrainingHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~CancelSoldierTrainingHandler();

private:
    CancelSoldierTrainingHandler() = default;
};

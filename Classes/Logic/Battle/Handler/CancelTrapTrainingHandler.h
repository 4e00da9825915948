#pragma once
// The answer to the cancellation of a trap batch: stores the queue.
// Registered under "ectt". GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class CancelTrapTrainingHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<CancelTrapTrainingHandler> getInstance();

    CancelTrapTrainingHandler(const CancelTrapTrainingHandler&) = delete;
    CancelTrapTrainingHandler& operator=(const CancelTrapTrainingHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~CancelTrapTrainingHandler();

private:
    CancelTrapTrainingHandler() = default;
};

#pragma once
// The answer to a trap order: stores the trap queue, announces it, and
// raises "ui_training_traps_inconsistent" when fewer traps were granted than
// asked for.
// Registered under "ett". GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class TrapTrainingHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<TrapTrainingHandler> getInstance();

    TrapTrainingHandler(const TrapTrainingHandler&) = delete;
    TrapTrainingHandler& operator=(const TrapTrainingHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~TrapTrainingHandler();

private:
    TrapTrainingHandler() = default;
};

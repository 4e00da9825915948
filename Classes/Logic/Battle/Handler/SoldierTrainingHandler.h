#pragma once
// The answer to a training order: stores the training queue, announces it,
// and raises "ui_training_soldier_inconsistent" when fewer soldiers were
// granted than asked for.
// Registered under "est". GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class SoldierTrainingHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<SoldierTrainingHandler> getInstance();

    SoldierTrainingHandler(const SoldierTrainingHandler&) = delete;
    SoldierTrainingHandler& operator=(const SoldierTrainingHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~SoldierTrainingHandler();

private:
    SoldierTrainingHandler() = default;
};

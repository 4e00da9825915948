#pragma once
// The answer to an instant trap order: stores the queue and the built
// kind's trap record and announces them.
// Registered under "etti". GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class TrapTrainingImmediateHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<TrapTrainingImmediateHandler> getInstance();

    TrapTrainingImmediateHandler(const TrapTrainingImmediateHandler&) = delete;
    TrapTrainingImmediateHandler& operator=(const TrapTrainingImmediateHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~TrapTrainingImmediateHandler();

private:
    TrapTrainingImmediateHandler() = default;
};

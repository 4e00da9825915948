#pragma once
// The answer to the collection of a trap batch: stores the queue and the trap
// record and ends the collection's mark; an error or a malformed answer
// takes the mark back.
// Registered under "ettc". GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class TrapTrainingCompleteHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<TrapTrainingCompleteHandler> getInstance();

    TrapTrainingCompleteHandler(const TrapTrainingCompleteHandler&) = delete;
    TrapTrainingCompleteHandler& operator=(const TrapTrainingCompleteHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~TrapTrainingCompleteHandler();

private:
    TrapTrainingCompleteHandler() = default;
};

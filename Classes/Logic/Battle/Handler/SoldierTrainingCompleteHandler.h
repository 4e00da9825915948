#pragma once
// The answer to the collection of a training batch: stores the queue and the
// troop record and ends the collection's mark; an error or a malformed
// answer takes the mark back.
// Registered under "estc". GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class SoldierTrainingCompleteHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<SoldierTrainingCompleteHandler> getInstance();

    SoldierTrainingCompleteHandler(const SoldierTrainingCompleteHandler&) = delete;
    SoldierTrainingCompleteHandler& operator=(const SoldierTrainingCompleteHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~SoldierTrainingCompleteHandler();

private:
    SoldierTrainingCompleteHandler() = default;
};

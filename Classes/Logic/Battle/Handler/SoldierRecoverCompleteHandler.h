#pragma once
// The answer to the collection of healed soldiers: stores the healing queue
// and the hospital and ends the collection's mark; an error or a malformed
// answer takes the mark back.
// Registered under "esrc". GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class SoldierRecoverCompleteHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<SoldierRecoverCompleteHandler> getInstance();

    SoldierRecoverCompleteHandler(const SoldierRecoverCompleteHandler&) = delete;
    SoldierRecoverCompleteHandler& operator=(const SoldierRecoverCompleteHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~SoldierRecoverCompleteHandler();

private:
    SoldierRecoverCompleteHandler() = default;
};

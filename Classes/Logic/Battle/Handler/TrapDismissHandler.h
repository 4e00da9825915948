#pragma once
// The answer to the dismissal of traps: stores the kind's trap record.
// Registered under "etd". GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class TrapDismissHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<TrapDismissHandler> getInstance();

    TrapDismissHandler(const TrapDismissHandler&) = delete;
    TrapDismissHandler& operator=(const TrapDismissHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~TrapDismissHandler();

private:
    TrapDismissHandler() = default;
};

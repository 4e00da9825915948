#pragma once
// The answer to the dismissal of soldiers: stores the kind's troop record.
// Registered under "esd". GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class SoldierDismissHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<SoldierDismissHandler> getInstance();

    SoldierDismissHandler(const SoldierDismissHandler&) = delete;
    SoldierDismissHandler& operator=(const SoldierDismissHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~SoldierDismissHandler();

private:
    SoldierDismissHandler() = default;
};

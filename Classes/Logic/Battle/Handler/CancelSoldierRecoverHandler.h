#pragma once
// The answer to the cancellation of healing: stores the healing queue only.
// Registered under "ecsr". GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class CancelSoldierRecoverHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<CancelSoldierRecoverHandler> getInstance();

    CancelSoldierRecoverHandler(const CancelSoldierRecoverHandler&) = delete;
    CancelSoldierRecoverHandler& operator=(const CancelSoldierRecoverHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~CancelSoldierRecoverHandler();

private:
    CancelSoldierRecoverHandler() = default;
};

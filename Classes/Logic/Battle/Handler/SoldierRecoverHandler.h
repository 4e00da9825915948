#pragma once
// The answer to a healing order: stores the healing queue and the hospital,
// announces them, and raises "ui_healing_inconsistent" when fewer soldiers
// were taken into healing than asked for.
// Registered under "esr". GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class SoldierRecoverHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<SoldierRecoverHandler> getInstance();

    SoldierRecoverHandler(const SoldierRecoverHandler&) = delete;
    SoldierRecoverHandler& operator=(const SoldierRecoverHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~SoldierRecoverHandler();

private:
    SoldierRecoverHandler() = default;
};

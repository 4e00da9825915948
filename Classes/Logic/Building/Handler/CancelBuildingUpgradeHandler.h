#pragma once
// The answer to a cancelled upgrade: stores what it carries.
// Registered under "ecbu".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class CancelBuildingUpgradeHandler : public ResponseHandler {
public:
    static std::shared_ptr<CancelBuildingUpgradeHandler> getInstance();

    CancelBuildingUpgradeHandler(const CancelBuildingUpgradeHandler&) = delete;
    CancelBuildingUpgradeHandler& operator=(const CancelBuildingUpgradeHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~CancelBuildingUpgradeHandler();

private:
    CancelBuildingUpgradeHandler() = default;
};

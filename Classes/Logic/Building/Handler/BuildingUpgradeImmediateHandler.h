#pragma once
// The answer to an upgrade finished at once: stores the building.
// Registered under "ebui".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class BuildingUpgradeImmediateHandler : public ResponseHandler {
public:
    static std::shared_ptr<BuildingUpgradeImmediateHandler> getInstance();

    BuildingUpgradeImmediateHandler(const BuildingUpgradeImmediateHandler&) = delete;
    BuildingUpgradeImmediateHandler& operator=(const BuildingUpgradeImmediateHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~BuildingUpgradeImmediateHandler();

private:
    BuildingUpgradeImmediateHandler() = default;
};

#pragma once
// The answer to an upgrade: stores the building and its builder queue; the sound
// is left out for a queue sped up or started from another source.
// Registered under "ebu".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class BuildingUpgradeHandler : public ResponseHandler {
public:
    static std::shared_ptr<BuildingUpgradeHandler> getInstance();

    BuildingUpgradeHandler(const BuildingUpgradeHandler&) = delete;
    BuildingUpgradeHandler& operator=(const BuildingUpgradeHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~BuildingUpgradeHandler();

private:
    BuildingUpgradeHandler() = default;
};

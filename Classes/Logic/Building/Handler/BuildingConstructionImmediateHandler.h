#pragma once
// The answer to a construction finished at once: stores the building.
// Registered under "ebnci".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class BuildingConstructionImmediateHandler : public ResponseHandler {
public:
    static std::shared_ptr<BuildingConstructionImmediateHandler> getInstance();

    BuildingConstructionImmediateHandler(const BuildingConstructionImmediateHandler&) = delete;
    BuildingConstructionImmediateHandler& operator=(const BuildingConstructionImmediateHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~BuildingConstructionImmediateHandler();

private:
    BuildingConstructionImmediateHandler() = default;
};

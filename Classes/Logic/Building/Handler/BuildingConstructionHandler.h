#pragma once
// The answer to a construction: stores the new building and its builder queue.
// Registered under "ebnc".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class BuildingConstructionHandler : public ResponseHandler {
public:
    static std::shared_ptr<BuildingConstructionHandler> getInstance();

    BuildingConstructionHandler(const BuildingConstructionHandler&) = delete;
    BuildingConstructionHandler& operator=(const BuildingConstructionHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~BuildingConstructionHandler();

private:
    BuildingConstructionHandler() = default;
};

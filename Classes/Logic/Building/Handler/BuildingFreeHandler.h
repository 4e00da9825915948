#pragma once
// The answer to the free finish of a builder queue: stores the building and the queue.
// Registered under "ebf".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class BuildingFreeHandler : public ResponseHandler {
public:
    static std::shared_ptr<BuildingFreeHandler> getInstance();

    BuildingFreeHandler(const BuildingFreeHandler&) = delete;
    BuildingFreeHandler& operator=(const BuildingFreeHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~BuildingFreeHandler();

private:
    BuildingFreeHandler() = default;
};

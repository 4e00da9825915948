#pragma once
// The answer to a removal: stores the building and its builder queue.
// Registered under "ebr".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class BuildingRemoveHandler : public ResponseHandler {
public:
    static std::shared_ptr<BuildingRemoveHandler> getInstance();

    BuildingRemoveHandler(const BuildingRemoveHandler&) = delete;
    BuildingRemoveHandler& operator=(const BuildingRemoveHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~BuildingRemoveHandler();

private:
    BuildingRemoveHandler() = default;
};

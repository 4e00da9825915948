#pragma once
// The answer to a burn-up: the stored building is gone (status -1); a building
// the client does not know asks for a reload ("user_data_error").
// Registered under "ebbu".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class BuildingBurnUpHandler : public ResponseHandler {
public:
    static std::shared_ptr<BuildingBurnUpHandler> getInstance();

    BuildingBurnUpHandler(const BuildingBurnUpHandler&) = delete;
    BuildingBurnUpHandler& operator=(const BuildingBurnUpHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~BuildingBurnUpHandler();

private:
    BuildingBurnUpHandler() = default;
};

#pragma once
// The answer to an exchange of lots: every lot is freed, then the listed
// buildings mark theirs again.
// Registered under "ebep".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class BuildingExchangePositionHandler : public ResponseHandler {
public:
    static std::shared_ptr<BuildingExchangePositionHandler> getInstance();

    BuildingExchangePositionHandler(const BuildingExchangePositionHandler&) = delete;
    BuildingExchangePositionHandler& operator=(const BuildingExchangePositionHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~BuildingExchangePositionHandler();

private:
    BuildingExchangePositionHandler() = default;
};

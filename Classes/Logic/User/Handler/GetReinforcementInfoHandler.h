#pragma once
// The answer to "gri": "ui_get_reinforcement_info" with the answer as its
// object.
// onError does nothing; the base's error notices follow. GL thread.

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetReinforcementInfoHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetReinforcementInfoHandler> getInstance();

    GetReinforcementInfoHandler(const GetReinforcementInfoHandler&) = delete;
    GetReinforcementInfoHandler& operator=(const GetReinforcementInfoHandler&) = delete;
    virtual ~GetReinforcementInfoHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    GetReinforcementInfoHandler() = default;
};

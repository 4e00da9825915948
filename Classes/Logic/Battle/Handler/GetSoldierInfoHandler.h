#pragma once
// The full list of the player's troop records: replaces them all.
// Registered under "egsi" and "etas" (one instance). GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetSoldierInfoHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetSoldierInfoHandler> getInstance();

    GetSoldierInfoHandler(const GetSoldierInfoHandler&) = delete;
    GetSoldierInfoHandler& operator=(const GetSoldierInfoHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetSoldierInfoHandler();

private:
    GetSoldierInfoHandler() = default;
};

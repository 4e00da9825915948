#pragma once
// The push "pkwi", the war data of one kingdom: stored (or re-read) in the
// world store under its "server_id" (nothing without one), then
// "ui_world_kingdom_war_updated" is posted with the push in every case.
// Registered under "pkwi".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class PushKingdomInfoHandler : public ResponseHandler {
public:
    static std::shared_ptr<PushKingdomInfoHandler> getInstance();

    PushKingdomInfoHandler(const PushKingdomInfoHandler&) = delete;
    PushKingdomInfoHandler& operator=(const PushKingdomInfoHandler&) = delete;
    virtual ~PushKingdomInfoHandler();

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    PushKingdomInfoHandler() = default;
};

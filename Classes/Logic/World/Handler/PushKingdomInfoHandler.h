#pragma once
// The push "pkwi", the war data of one kingdom: stored (or re-read) in the
// world store under its "server_id" (nothing without one), then
// "ui_world_kingdom_war_updated" is posted with the push in every case.
// Registered under "pkwi".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class PushKingdomInfoHandler : public AnswerHandler<PushKingdomInfoHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<PushKingdomInfoHandler>;
    PushKingdomInfoHandler() = default;
};

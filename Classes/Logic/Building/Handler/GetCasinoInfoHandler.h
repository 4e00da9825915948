#pragma once
// The casino information ("egcin"): rebuilds the casino descriptions and the
// casino state from the answer and posts "ui_casino_event_update".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetCasinoInfoHandler : public AnswerHandler<GetCasinoInfoHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetCasinoInfoHandler>;
    GetCasinoInfoHandler() = default;
};

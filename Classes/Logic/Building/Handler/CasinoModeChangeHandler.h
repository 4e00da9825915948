#pragma once
// A changed casino mode ("eccm"): rebuilds the casino descriptions and state
// and posts "ui_casino_mode_change_update".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class CasinoModeChangeHandler : public AnswerHandler<CasinoModeChangeHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<CasinoModeChangeHandler>;
    CasinoModeChangeHandler() = default;
};

#pragma once
// A claimed casino chest reward ("eccr"): rebuilds the casino descriptions and
// state and posts "ui_casino_chest_reward_update" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class CasinoChestRewardHandler : public AnswerHandler<CasinoChestRewardHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<CasinoChestRewardHandler>;
    CasinoChestRewardHandler() = default;
};

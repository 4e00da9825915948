#pragma once
// A casino draw ("ecre"): takes the "casino_item" description when present,
// reads the casino state and posts "ui_casino_reward_update" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetCasinoRewardHandler : public AnswerHandler<GetCasinoRewardHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    // The base posts the error notification; nothing changes here.
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetCasinoRewardHandler>;
    GetCasinoRewardHandler() = default;
};

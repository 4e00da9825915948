#pragma once
// The push of an event stage reached: "event_info" replaces the running
// events, then "ui_reach_event_stage_reward" is posted with the push itself
// as the object (the stage window reads "my_score", "achieve_stage",
// "event_type" and "event_id" from it). Without "event_info" nothing happens.
// Registered under "pesr".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class PushEventStateRewardHandler : public AnswerHandler<PushEventStateRewardHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<PushEventStateRewardHandler>;
    PushEventStateRewardHandler() = default;
};

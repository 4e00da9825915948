#pragma once
// The push of an event stage reached: "event_info" replaces the running
// events, then "ui_reach_event_stage_reward" is posted with the push itself
// as the object (the stage window reads "my_score", "achieve_stage",
// "event_type" and "event_id" from it). Without "event_info" nothing happens.
// Registered under "pesr".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class PushEventStateRewardHandler : public ResponseHandler {
public:
    static std::shared_ptr<PushEventStateRewardHandler> getInstance();

    PushEventStateRewardHandler(const PushEventStateRewardHandler&) = delete;
    PushEventStateRewardHandler& operator=(const PushEventStateRewardHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~PushEventStateRewardHandler();

private:
    PushEventStateRewardHandler() = default;
};

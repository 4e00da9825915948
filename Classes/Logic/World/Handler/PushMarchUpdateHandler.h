#pragma once
// The push of a change of one of the player's marches: the record is stored
// in the player state and "ui_march_queues_updated" posted with it. A push
// with an error status posts "ui_march_error" with it. Registered under
// "pmu".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class PushMarchUpdateHandler : public AnswerHandler<PushMarchUpdateHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<PushMarchUpdateHandler>;
    PushMarchUpdateHandler() = default;
};

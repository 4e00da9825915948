#pragma once
// The answer to "m", the record of the march just started: it is stored in
// the player state, then "ui_march_queues_updated" and "ui_march_ok" are
// posted with the answer and "ui_alliance_war_members_updated" without, and
// the info and sound events "ui_march_ok" are queued with the answer. A
// refusal posts "ui_march_error" with the answer for the march setup, after
// which the base adds its own notices. Registered under "em".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class MarchHandler : public AnswerHandler<MarchHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<MarchHandler>;
    MarchHandler() = default;
};

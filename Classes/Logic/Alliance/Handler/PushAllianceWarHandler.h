#pragma once
// The server's push of one changed war ("paw"): "operation" "ADD" with
// "war_data" adds or re-reads the war, "DEL" removes "war_id", "UPDATE" with
// "war_data" re-reads a stored war; each then posts its notification with the
// push as object. A push without "operation" or "war_id", of another
// operation, or an ADD or UPDATE without "war_data" does nothing. A push
// carrying an error status posts "ui_alliance_war_data_error" with it.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class PushAllianceWarHandler : public AnswerHandler<PushAllianceWarHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<PushAllianceWarHandler>;
    PushAllianceWarHandler() = default;
};

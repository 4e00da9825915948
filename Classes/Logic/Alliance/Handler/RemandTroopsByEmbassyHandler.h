#pragma once
// Every reinforcement sent home ("ertbe"): the whole answer replaces the
// embassy record, then "ui_repatriate_alliance_reinforce_ok" is posted with
// the answer. A refusal posts "ui_repatriate_alliance_reinforce_error" with
// the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class RemandTroopsByEmbassyHandler : public AnswerHandler<RemandTroopsByEmbassyHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<RemandTroopsByEmbassyHandler>;
    RemandTroopsByEmbassyHandler() = default;
};

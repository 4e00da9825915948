#pragma once
// A rally its leader disbanded ("eatd"): with "queue" the player's march is
// stored from it, then "ui_march_queues_updated" (with the answer) and
// "ui_dismiss_alliance_troops_ok" (bare) are posted. A refusal posts
// "ui_dismiss_alliance_troops_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class AllianceTroopsDismissHandler : public AnswerHandler<AllianceTroopsDismissHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<AllianceTroopsDismissHandler>;
    AllianceTroopsDismissHandler() = default;
};

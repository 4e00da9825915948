#pragma once
// A further rally slot unlocked ("eeatml"): posts
// "ui_alliance_team_attack_unlock_ok" with the answer; nothing is stored.
// A refusal posts "ui_alliance_team_attack_unlock_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class ExpandAllianceTroopMemberLimitHandler : public AnswerHandler<ExpandAllianceTroopMemberLimitHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<ExpandAllianceTroopMemberLimitHandler>;
    ExpandAllianceTroopMemberLimitHandler() = default;
};

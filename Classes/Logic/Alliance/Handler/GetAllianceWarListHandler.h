#pragma once
// The answer to the war-list request ("egawl"): a list under
// "alliance_war_list" replaces every stored war (whatever side and page the
// request named) and "ui_get_alliance_war_ok" is posted, bare; an answer
// without such a list changes nothing and posts nothing. A refusal posts
// "ui_get_alliance_war_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetAllianceWarListHandler : public AnswerHandler<GetAllianceWarListHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetAllianceWarListHandler>;
    GetAllianceWarListHandler() = default;
};

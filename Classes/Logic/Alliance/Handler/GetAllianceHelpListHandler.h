#pragma once
// The help list's page ("egahl"): with "list" the whole answer is read as
// one page of the help list with the contribution counters, then
// "ui_get_alliance_help_list_ok" is posted bare; without it nothing happens.
// A refusal posts "ui_get_alliance_help_list_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetAllianceHelpListHandler : public AnswerHandler<GetAllianceHelpListHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetAllianceHelpListHandler>;
    GetAllianceHelpListHandler() = default;
};

#pragma once
// The members' contribution points ("egamps"): with "points_summary" the
// contribution list is replaced, then
// "ui_get_alliance_member_points_summary_ok" is posted bare. A refusal posts
// "ui_get_alliance_member_points_summary_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetAllianceMemberPointsSummaryHandler : public AnswerHandler<GetAllianceMemberPointsSummaryHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetAllianceMemberPointsSummaryHandler>;
    GetAllianceMemberPointsSummaryHandler() = default;
};

#pragma once
// The answer to the member-list request ("egaml"): with both "alliance_id" and "alliance_member_list" the
// alliance's members are replaced; either way "ui_get_alliance_member_list_ok" is posted with the answer. A list that is
// no list keeps the stored members. A refusal posts "ui_get_alliance_member_list_error" with the answer. GL
// thread. GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetAllianceMemberListHandler : public AnswerHandler<GetAllianceMemberListHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetAllianceMemberListHandler>;
    GetAllianceMemberListHandler() = default;
};

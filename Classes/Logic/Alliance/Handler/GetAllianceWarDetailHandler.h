#pragma once
// One page of a war's member marches ("egawd"): the whole answer is read
// as the war-detail page, its "warinfo", when present, adds or re-reads the
// war, and "ui_get_alliance_war_detail_ok" is posted bare. A refusal posts
// "ui_get_alliance_war_detail_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetAllianceWarDetailHandler : public AnswerHandler<GetAllianceWarDetailHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetAllianceWarDetailHandler>;
    GetAllianceWarDetailHandler() = default;
};

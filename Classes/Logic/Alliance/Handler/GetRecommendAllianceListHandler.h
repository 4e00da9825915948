#pragma once
// The answer to the recommended alliances, with or without the player's filter ("egral", "egralbf"; one instance
// under both): the answer's "alliance_list" replaces the recommended list and "ui_get_recommend_alliance_list"
// is posted bare. A refusal posts "ui_get_recommend_alliance_list_error" with the answer. GL thread (the base
// schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetRecommendAllianceListHandler : public AnswerHandler<GetRecommendAllianceListHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetRecommendAllianceListHandler>;
    GetRecommendAllianceListHandler() = default;
};

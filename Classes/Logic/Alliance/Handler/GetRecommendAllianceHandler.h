#pragma once
// The answer to one recommended alliance ("egra"): posts "ui_get_recommend_alliance" with the answer when it
// holds "alliance"; nothing is stored. A refusal posts "ui_get_recommend_alliance_error". GL thread (the base
// schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetRecommendAllianceHandler : public AnswerHandler<GetRecommendAllianceHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetRecommendAllianceHandler>;
    GetRecommendAllianceHandler() = default;
};

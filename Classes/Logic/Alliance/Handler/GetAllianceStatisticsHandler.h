#pragma once
// An alliance's statistics ("egas"): the whole answer is read into the
// statistics of its "alliance_id" (nothing is stored without one), then
// "ui_get_alliance_statistics_ok" is posted bare. A refusal posts
// "ui_get_alliance_statistics_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetAllianceStatisticsHandler : public AnswerHandler<GetAllianceStatisticsHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetAllianceStatisticsHandler>;
    GetAllianceStatisticsHandler() = default;
};

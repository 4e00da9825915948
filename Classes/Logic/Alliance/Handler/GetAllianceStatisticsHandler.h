#pragma once
// An alliance's statistics ("egas"): the whole answer is read into the
// statistics of its "alliance_id" (nothing is stored without one), then
// "ui_get_alliance_statistics_ok" is posted bare. A refusal posts
// "ui_get_alliance_statistics_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetAllianceStatisticsHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetAllianceStatisticsHandler> getInstance();

    GetAllianceStatisticsHandler(const GetAllianceStatisticsHandler&) = delete;
    GetAllianceStatisticsHandler& operator=(const GetAllianceStatisticsHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetAllianceStatisticsHandler();

private:
    GetAllianceStatisticsHandler() = default;
};

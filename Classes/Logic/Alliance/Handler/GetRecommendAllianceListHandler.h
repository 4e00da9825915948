#pragma once
// The answer to the recommended alliances, with or without the player's filter ("egral", "egralbf"; one instance
// under both): the answer's "alliance_list" replaces the recommended list and "ui_get_recommend_alliance_list"
// is posted bare. A refusal posts "ui_get_recommend_alliance_list_error" with the answer. GL thread (the base
// schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetRecommendAllianceListHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetRecommendAllianceListHandler> getInstance();

    GetRecommendAllianceListHandler(const GetRecommendAllianceListHandler&) = delete;
    GetRecommendAllianceListHandler& operator=(const GetRecommendAllianceListHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetRecommendAllianceListHandler();

private:
    GetRecommendAllianceListHandler() = default;
};

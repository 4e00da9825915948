#pragma once
// The answer to one recommended alliance ("egra"): posts "ui_get_recommend_alliance" with the answer when it
// holds "alliance"; nothing is stored. A refusal posts "ui_get_recommend_alliance_error". GL thread (the base
// schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetRecommendAllianceHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetRecommendAllianceHandler> getInstance();

    GetRecommendAllianceHandler(const GetRecommendAllianceHandler&) = delete;
    GetRecommendAllianceHandler& operator=(const GetRecommendAllianceHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetRecommendAllianceHandler();

private:
    GetRecommendAllianceHandler() = default;
};

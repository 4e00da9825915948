#pragma once
// The answer to a page of blacklisted alliances ("egablba"): the answer is read as the page it carries;
// "UI_GET_ALLIANCE_BLACK_LIST_BY_ALLIANCE_OK" is posted bare. A refusal posts
// "UI_GET_ALLIANCE_BLACK_LIST_BY_ALLIANCE_ERROR" with the answer. GL thread (the base schedules onSuccess and
// onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetAllianceBlackListByAllianceHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetAllianceBlackListByAllianceHandler> getInstance();

    GetAllianceBlackListByAllianceHandler(const GetAllianceBlackListByAllianceHandler&) = delete;
    GetAllianceBlackListByAllianceHandler& operator=(const GetAllianceBlackListByAllianceHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetAllianceBlackListByAllianceHandler();

private:
    GetAllianceBlackListByAllianceHandler() = default;
};

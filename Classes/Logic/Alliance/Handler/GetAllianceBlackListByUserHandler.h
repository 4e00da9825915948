#pragma once
// The answer to a page of blacklisted players ("egablbu"): the answer is read as the page it carries;
// "UI_GET_ALLIANCE_BLACK_LIST_BY_USER_OK" is posted bare. A refusal posts
// "UI_GET_ALLIANCE_BLACK_LIST_BY_USER_ERROR" with the answer. GL thread (the base schedules onSuccess and
// onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetAllianceBlackListByUserHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<GetAllianceBlackListByUserHandler> getInstance();

    GetAllianceBlackListByUserHandler(const GetAllianceBlackListByUserHandler&) = delete;
    GetAllianceBlackListByUserHandler& operator=(const GetAllianceBlackListByUserHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetAllianceBlackListByUserHandler();

private:
    GetAllianceBlackListByUserHandler() = default;
};

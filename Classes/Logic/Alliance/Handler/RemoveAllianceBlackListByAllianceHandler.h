#pragma once
// The answer to removing an alliance from the blacklist ("erablba"): the answer is read as the page it carries;
// "UI_REMOVE_ALLIANCE_BLACK_LIST_BY_ALLIANCE_OK" is posted with the answer. A refusal posts
// "UI_REMOVE_ALLIANCE_BLACK_LIST_BY_ALLIANCE_ERROR" with the answer. GL thread (the base schedules onSuccess and
// onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class RemoveAllianceBlackListByAllianceHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<RemoveAllianceBlackListByAllianceHandler> getInstance();

    RemoveAllianceBlackListByAllianceHandler(const RemoveAllianceBlackListByAllianceHandler&) = delete;
    RemoveAllianceBlackListByAllianceHandler& operator=(const RemoveAllianceBlackListByAllianceHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~RemoveAllianceBlackListByAllianceHandler();

private:
    RemoveAllianceBlackListByAllianceHandler() = default;
};

#pragma once
// The answer to blacklisting an alliance ("eaablba"): no cached page changes;
// "UI_ADD_ALLIANCE_BLACK_LIST_BY_ALLIANCE_OK" is posted with the answer. A refusal posts
// "UI_ADD_ALLIANCE_BLACK_LIST_BY_ALLIANCE_ERROR" with the answer. GL thread (the base schedules onSuccess and
// onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class AddAllianceBlackListByAllianceHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<AddAllianceBlackListByAllianceHandler> getInstance();

    AddAllianceBlackListByAllianceHandler(const AddAllianceBlackListByAllianceHandler&) = delete;
    AddAllianceBlackListByAllianceHandler& operator=(const AddAllianceBlackListByAllianceHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~AddAllianceBlackListByAllianceHandler();

private:
    AddAllianceBlackListByAllianceHandler() = default;
};

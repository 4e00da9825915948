#pragma once
// The answer to blacklisting an alliance ("eaablba"): no cached page changes;
// "UI_ADD_ALLIANCE_BLACK_LIST_BY_ALLIANCE_OK" is posted with the answer. A refusal posts
// "UI_ADD_ALLIANCE_BLACK_LIST_BY_ALLIANCE_ERROR" with the answer. GL thread (the base schedules onSuccess and
// onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class AddAllianceBlackListByAllianceHandler : public AnswerHandler<AddAllianceBlackListByAllianceHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<AddAllianceBlackListByAllianceHandler>;
    AddAllianceBlackListByAllianceHandler() = default;
};

#pragma once
// The answer to blacklisting a player ("eaablbu"): no cached page changes;
// "UI_ADD_ALLIANCE_BLACK_LIST_BY_USER_OK" is posted with the answer. A refusal posts
// "UI_ADD_ALLIANCE_BLACK_LIST_BY_USER_ERROR" with the answer. GL thread (the base schedules onSuccess and
// onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class AddAllianceBlackListByUserHandler : public AnswerHandler<AddAllianceBlackListByUserHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<AddAllianceBlackListByUserHandler>;
    AddAllianceBlackListByUserHandler() = default;
};

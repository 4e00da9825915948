#pragma once
// The answer to removing a player from the blacklist ("erablbu"): the answer is read as the page it carries;
// "UI_REMOVE_ALLIANCE_BLACK_LIST_BY_USER_OK" is posted with the answer. A refusal posts
// "UI_REMOVE_ALLIANCE_BLACK_LIST_BY_USER_ERROR" with the answer. GL thread (the base schedules onSuccess and
// onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class RemoveAllianceBlackListByUserHandler : public AnswerHandler<RemoveAllianceBlackListByUserHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<RemoveAllianceBlackListByUserHandler>;
    RemoveAllianceBlackListByUserHandler() = default;
};

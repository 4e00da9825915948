#pragma once
// The answer to removing an alliance from the blacklist ("erablba"): the answer is read as the page it carries;
// "UI_REMOVE_ALLIANCE_BLACK_LIST_BY_ALLIANCE_OK" is posted with the answer. A refusal posts
// "UI_REMOVE_ALLIANCE_BLACK_LIST_BY_ALLIANCE_ERROR" with the answer. GL thread (the base schedules onSuccess and
// onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class RemoveAllianceBlackListByAllianceHandler : public AnswerHandler<RemoveAllianceBlackListByAllianceHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<RemoveAllianceBlackListByAllianceHandler>;
    RemoveAllianceBlackListByAllianceHandler() = default;
};

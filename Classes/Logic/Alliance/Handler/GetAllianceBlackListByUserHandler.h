#pragma once
// The answer to a page of blacklisted players ("egablbu"): the answer is read as the page it carries;
// "UI_GET_ALLIANCE_BLACK_LIST_BY_USER_OK" is posted bare. A refusal posts
// "UI_GET_ALLIANCE_BLACK_LIST_BY_USER_ERROR" with the answer. GL thread (the base schedules onSuccess and
// onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetAllianceBlackListByUserHandler : public AnswerHandler<GetAllianceBlackListByUserHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetAllianceBlackListByUserHandler>;
    GetAllianceBlackListByUserHandler() = default;
};

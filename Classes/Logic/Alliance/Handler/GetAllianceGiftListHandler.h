#pragma once
// The alliance gifts ("egagiftl"): with "list" the gift level, experience
// and maximum are set (0 for a missing key), every stored gift is replaced
// by the list's (whatever page was asked for) and
// "ui_get_alliance_gift_list_ok" is posted bare. A refusal posts
// "ui_get_alliance_gift_list_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetAllianceGiftListHandler : public AnswerHandler<GetAllianceGiftListHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetAllianceGiftListHandler>;
    GetAllianceGiftListHandler() = default;
};

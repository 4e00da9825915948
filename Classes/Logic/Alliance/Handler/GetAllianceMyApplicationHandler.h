#pragma once
// The answer to the player's own applications ("egaabs"): the answer is read as one page of the list and
// "ui_get_alliance_applicannt_by_self" posted bare. A refusal posts "ui_get_alliance_applicannt_by_self_error"
// with the answer. GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetAllianceMyApplicationHandler : public AnswerHandler<GetAllianceMyApplicationHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetAllianceMyApplicationHandler>;
    GetAllianceMyApplicationHandler() = default;
};

#pragma once
// The answer to a page of the alliance's messages ("egamel"): with "alliance_message_list" the page is read;
// "ui_first_get_alliance_message_list_ok" and then "ui_get_alliance_message_list_ok" are always posted bare. A
// refusal posts "ui_get_alliance_message_list_error" with the answer. GL thread (the base schedules onSuccess
// and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetAllianceMessageListHandler : public AnswerHandler<GetAllianceMessageListHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetAllianceMessageListHandler>;
    GetAllianceMessageListHandler() = default;
};

#pragma once
// The answer to a war-list subscription change ("eswlu", both on and off):
// with "success" it posts "ui_subcribe_war_list_ui_ok" with the answer as
// object; otherwise nothing. A refusal posts "ui_subcribe_war_list_ui_error"
// with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class SubscribeWarListUIHandler : public AnswerHandler<SubscribeWarListUIHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<SubscribeWarListUIHandler>;
    SubscribeWarListUIHandler() = default;
};

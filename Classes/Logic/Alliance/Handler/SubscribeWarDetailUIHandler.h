#pragma once
// The answer to a war-detail subscription change ("eswdu", on and off
// alike): with "success" it posts "ui_subcribe_war_list_ui_ok" with the
// answer, as the war list's subscription does. A refusal posts
// "ui_subcribe_war_detail_ui_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class SubscribeWarDetailUIHandler : public AnswerHandler<SubscribeWarDetailUIHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<SubscribeWarDetailUIHandler>;
    SubscribeWarDetailUIHandler() = default;
};

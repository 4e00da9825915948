#pragma once
// The answer to "gmq": each record of its list "march_queue" is stored in the
// player state in list order (marches it does not name stay as they are),
// then "ui_march_queues_updated" is posted once without an object, also for
// an empty list. An answer without the list changes and posts nothing. A
// refusal posts "ui_march_queues_error" with the answer, after which the
// base adds its own notices. Registered under "egmq".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetMarchQueuesHandler : public AnswerHandler<GetMarchQueuesHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetMarchQueuesHandler>;
    GetMarchQueuesHandler() = default;
};

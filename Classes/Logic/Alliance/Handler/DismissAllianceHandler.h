#pragma once
// The answer to dismissing the alliance ("ead"): posts "ui_dismiss_alliance_ok" with the answer only when it
// holds "flag"; nothing is stored here. A refusal posts "ui_dismiss_alliance_error" with the answer. GL thread
// (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class DismissAllianceHandler : public AnswerHandler<DismissAllianceHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<DismissAllianceHandler>;
    DismissAllianceHandler() = default;
};

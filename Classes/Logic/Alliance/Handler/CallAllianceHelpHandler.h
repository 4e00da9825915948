#pragma once
// The answer to a call for alliance help: posts "ui_call_alliance_help_ok"
// with the answer as object, only when it holds "flag"; nothing is stored.
// A refusal posts "ui_call_alliance_help_error" with the answer. Registered
// under "ecah".
// An answer without "flag" is logged and dropped.
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class CallAllianceHelpHandler : public AnswerHandler<CallAllianceHelpHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<CallAllianceHelpHandler>;
    CallAllianceHelpHandler() = default;
};

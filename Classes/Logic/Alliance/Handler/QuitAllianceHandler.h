#pragma once
// The answer to leaving the alliance ("eqa"): posts "ui_quit_alliance_ok" with the answer only when it holds
// "flag"; nothing is stored here: the alliance data empties itself on that notice. A refusal posts
// "ui_quit_alliance_error" with the answer. GL thread (the base schedules onSuccess and onError there).
// An answer without "flag" is logged and dropped.

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class QuitAllianceHandler : public AnswerHandler<QuitAllianceHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<QuitAllianceHandler>;
    QuitAllianceHandler() = default;
};

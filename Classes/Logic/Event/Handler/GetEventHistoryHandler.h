#pragma once
// The answer to "geh": with "list" and "type" the history of that kind
// replaces every stored history; then "ui_get_event_history_ok". Without
// either (or with a "list" that is no list) nothing happens.
// Registered under "egeh".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetEventHistoryHandler : public AnswerHandler<GetEventHistoryHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetEventHistoryHandler>;
    GetEventHistoryHandler() = default;
};

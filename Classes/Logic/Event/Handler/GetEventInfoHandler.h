#pragma once
// The answer to "gei": the running events ("event_info") and the announced ones
// ("coming_event_info") each replace their set, a missing list (or a value of
// another kind) as an empty one; then "ui_get_event_info_ok".
// Registered under "egei".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetEventInfoHandler : public AnswerHandler<GetEventInfoHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetEventInfoHandler>;
    GetEventInfoHandler() = default;
};

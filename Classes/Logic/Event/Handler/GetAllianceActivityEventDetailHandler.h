#pragma once
// The answer to "gaaed": "alliance_member_score" replaces the member scores of
// the alliance's current event; then
// "ui_get_alliance_activity_event_detail_ok". Without the list nothing happens.
// Registered under "egaaed".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetAllianceActivityEventDetailHandler : public AnswerHandler<GetAllianceActivityEventDetailHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetAllianceActivityEventDetailHandler>;
    GetAllianceActivityEventDetailHandler() = default;
};

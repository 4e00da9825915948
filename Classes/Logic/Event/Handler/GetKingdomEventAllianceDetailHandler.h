#pragma once
// The answer to "gkead": "alliance_member_score" replaces the member scores of
// the kingdom event; then "ui_kingdom_event_alliance_detail_updated".
// Without the list nothing happens.
// Registered under "egkead".
// GL thread (the base schedules onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class GetKingdomEventAllianceDetailHandler : public AnswerHandler<GetKingdomEventAllianceDetailHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<GetKingdomEventAllianceDetailHandler>;
    GetKingdomEventAllianceDetailHandler() = default;
};

#pragma once
// The answer to "gkead": "alliance_member_score" replaces the member scores of
// the kingdom event; then "ui_kingdom_event_alliance_detail_updated".
// Without the list nothing happens.
// Registered under "egkead".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetKingdomEventAllianceDetailHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetKingdomEventAllianceDetailHandler> getInstance();

    GetKingdomEventAllianceDetailHandler(const GetKingdomEventAllianceDetailHandler&) = delete;
    GetKingdomEventAllianceDetailHandler& operator=(const GetKingdomEventAllianceDetailHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetKingdomEventAllianceDetailHandler();

private:
    GetKingdomEventAllianceDetailHandler() = default;
};

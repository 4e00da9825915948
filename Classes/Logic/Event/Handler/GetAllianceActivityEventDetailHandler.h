#pragma once
// The answer to "gaaed": "alliance_member_score" replaces the member scores of
// the alliance's current event; then
// "ui_get_alliance_activity_event_detail_ok". Without the list nothing happens.
// Registered under "egaaed".
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class GetAllianceActivityEventDetailHandler : public ResponseHandler {
public:
    static std::shared_ptr<GetAllianceActivityEventDetailHandler> getInstance();

    GetAllianceActivityEventDetailHandler(const GetAllianceActivityEventDetailHandler&) = delete;
    GetAllianceActivityEventDetailHandler& operator=(const GetAllianceActivityEventDetailHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~GetAllianceActivityEventDetailHandler();

private:
    GetAllianceActivityEventDetailHandler() = default;
};

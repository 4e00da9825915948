#pragma once
// The answer to an application ("eaja"): "alliance_applicant" replaces the player's pending applications;
// "ui_apply_join_alliance_ok" is always posted with the answer. A refusal posts "ui_apply_join_alliance_error"
// with it. GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class ApplyJoinAllianceHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<ApplyJoinAllianceHandler> getInstance();

    ApplyJoinAllianceHandler(const ApplyJoinAllianceHandler&) = delete;
    ApplyJoinAllianceHandler& operator=(const ApplyJoinAllianceHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~ApplyJoinAllianceHandler();

private:
    ApplyJoinAllianceHandler() = default;
};

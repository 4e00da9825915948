#pragma once
// The answer to withdrawing an application ("ecaja"): the application to "alliance_id" is forgotten;
// "ui_cancel_apply_join_alliance_ok" is always posted with the answer. A refusal posts
// "ui_cancel_apply_join_alliance_error". GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class CancelApplyJoinAllianceHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<CancelApplyJoinAllianceHandler> getInstance();

    CancelApplyJoinAllianceHandler(const CancelApplyJoinAllianceHandler&) = delete;
    CancelApplyJoinAllianceHandler& operator=(const CancelApplyJoinAllianceHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~CancelApplyJoinAllianceHandler();

private:
    CancelApplyJoinAllianceHandler() = default;
};

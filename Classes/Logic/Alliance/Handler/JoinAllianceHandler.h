#pragma once
// The answer to joining an alliance ("eja"): stores the alliance's record ("alliance_info") and the player's
// membership ("alliance_member_info"), each when present, and always posts "ui_join_alliance_ok" with the
// answer. A refusal posts "ui_join_alliance_error" with the answer. GL thread (the base schedules onSuccess and
// onError there).
// An answer of the wrong shape (alliance_answer::wellFormedMembership) is logged and dropped.
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class JoinAllianceHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<JoinAllianceHandler> getInstance();

    JoinAllianceHandler(const JoinAllianceHandler&) = delete;
    JoinAllianceHandler& operator=(const JoinAllianceHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~JoinAllianceHandler();

private:
    JoinAllianceHandler() = default;
};

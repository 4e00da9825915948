#pragma once
// A further rally slot unlocked ("eeatml"): posts
// "ui_alliance_team_attack_unlock_ok" with the answer; nothing is stored.
// A refusal posts "ui_alliance_team_attack_unlock_error" with the answer.
// GL thread (the base schedules onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class ExpandAllianceTroopMemberLimitHandler : public ResponseHandler {
public:
    static std::shared_ptr<ExpandAllianceTroopMemberLimitHandler> getInstance();

    ExpandAllianceTroopMemberLimitHandler(const ExpandAllianceTroopMemberLimitHandler&) = delete;
    ExpandAllianceTroopMemberLimitHandler& operator=(const ExpandAllianceTroopMemberLimitHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~ExpandAllianceTroopMemberLimitHandler();

private:
    ExpandAllianceTroopMemberLimitHandler() = default;
};

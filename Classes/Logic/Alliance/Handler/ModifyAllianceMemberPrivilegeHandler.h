#pragma once
// The answer to changing a member's rank ("emamp"): the cached member "target_id" of the player's alliance takes
// the rank "privilege"; the player's own membership record stays as it is.
// "ui_modify_alliance_member_privilege_ok" is posted with the answer; without "target_id" or "privilege" nothing
// happens. A refusal posts "ui_modify_alliance_member_privilege_error" with it. GL thread (the base schedules
// onSuccess and onError there).

#include "Logic/AnswerHandler.h"
#include "base/Value.h"

class ModifyAllianceMemberPrivilegeHandler : public AnswerHandler<ModifyAllianceMemberPrivilegeHandler> {
public:
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;

private:
    friend class AnswerHandler<ModifyAllianceMemberPrivilegeHandler>;
    ModifyAllianceMemberPrivilegeHandler() = default;
};

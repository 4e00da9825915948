#pragma once
// The answer to changing a member's rank ("emamp"): the cached member "target_id" of the player's alliance takes
// the rank "privilege"; the player's own membership record stays as it is.
// "ui_modify_alliance_member_privilege_ok" is posted with the answer; without "target_id" or "privilege" nothing
// happens. A refusal posts "ui_modify_alliance_member_privilege_error" with it. GL thread (the base schedules
// onSuccess and onError there).
// handle(), the base's, runs on the delivering thread (see ResponseHandler.h).

#include <memory>

#include "Logic/ResponseHandler.h"
#include "base/Value.h"

class ModifyAllianceMemberPrivilegeHandler : public ResponseHandler {
public:
    // The one instance, made on the first call.
    static std::shared_ptr<ModifyAllianceMemberPrivilegeHandler> getInstance();

    ModifyAllianceMemberPrivilegeHandler(const ModifyAllianceMemberPrivilegeHandler&) = delete;
    ModifyAllianceMemberPrivilegeHandler& operator=(const ModifyAllianceMemberPrivilegeHandler&) = delete;

    void handle(const engine::ValueMap& params) override;
    void onSuccess(const engine::ValueMap& params) override;
    void onError(int status, const engine::ValueMap& params) override;
    virtual ~ModifyAllianceMemberPrivilegeHandler();

private:
    ModifyAllianceMemberPrivilegeHandler() = default;
};

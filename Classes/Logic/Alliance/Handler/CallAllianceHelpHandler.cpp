/*
 * Relays the answer to a help call to the listeners as a notice.
 */
#include "Logic/Alliance/Handler/CallAllianceHelpHandler.h"

#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"
#include "core/NotificationCenter.h"

void CallAllianceHelpHandler::onSuccess(const engine::ValueMap& params) {
    if (!alliance_answer::requireKey(params, "flag", "CallAllianceHelpHandler")) return;
    // The notice carries a pointer to this local copy, which is gone once the method returns, so
    // an observer must copy whatever it wants to keep.
    engine::ValueMap answer = params;
    engine::NotificationCenter::getInstance().postNotification(AllianceManager::kCallHelpOk, &answer);
}

void CallAllianceHelpHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiCallAllianceHelpError, params);
}

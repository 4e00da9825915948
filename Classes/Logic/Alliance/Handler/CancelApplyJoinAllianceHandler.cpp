/*
 * Drops a withdrawn application from the stored ones, then tells the listeners.
 */
#include "Logic/Alliance/Handler/CancelApplyJoinAllianceHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void CancelApplyJoinAllianceHandler::onSuccess(const engine::ValueMap& params) {
    // Without an id there is nothing to look up, so the stored applications stay and only the
    // notice goes out.
    if (valuemap_contains_key(params, "alliance_id")) {
        if (AllianceDataManager* data = AllianceDataManager::getInstance()) {
            data->removeAllianceMyApplication(params.at("alliance_id").asString());
        }
    }
    // Comes after the removal, so listeners that reread the applications see the shorter list.
    post(notice::kUiCancelApplyJoinAllianceOk, params);
}

void CancelApplyJoinAllianceHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiCancelApplyJoinAllianceError, params);
}

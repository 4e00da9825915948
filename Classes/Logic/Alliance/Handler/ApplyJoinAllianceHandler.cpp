/*
 * Stores the pending applications an answer carries, then tells the listeners.
 */
#include "Logic/Alliance/Handler/ApplyJoinAllianceHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void ApplyJoinAllianceHandler::onSuccess(const engine::ValueMap& params) {
    // The list type is checked because asValueVector needs a list; otherwise the stored
    // applications stay as they are.
    if (isValueVector(params, "alliance_applicant")) {
        if (AllianceDataManager* data = AllianceDataManager::getInstance()) {
            data->addMyApplicants(params.at("alliance_applicant").asValueVector());
        }
    }
    // Comes after the store, so listeners that reread the applications find the new ones.
    post(notice::kUiApplyJoinAllianceOk, params);
}

void ApplyJoinAllianceHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiApplyJoinAllianceError, params);
}

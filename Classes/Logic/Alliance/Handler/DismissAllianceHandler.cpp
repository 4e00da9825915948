/*
 * Announces the outcome of dismissing the alliance.
 */
#include "Logic/Alliance/Handler/DismissAllianceHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void DismissAllianceHandler::onSuccess(const engine::ValueMap& params) {
    // Only the presence of "flag" counts, not its value. Without it the method ends silently, with
    // neither the ok nor the error notice.
    if (valuemap_contains_key(params, "flag")) post(notice::kUiDismissAllianceOk, params);
}

void DismissAllianceHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiDismissAllianceError, params);
}

/*
 * Passes on the verdict of a short name check, or an error notice when the answer lacks "legal" or
 * has the wrong shape.
 */
#include "Logic/Alliance/Handler/CheckAllianceShortNameHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

// Success means only that the check was answered. The value of "legal" is left to the listener,
// which must read it from the params.
void CheckAllianceShortNameHandler::onSuccess(const engine::ValueMap& params) {
    // A malformed answer is refused: the screen that waits for it stops waiting.
    if (!requireKey(params, "legal", "CheckAllianceShortNameHandler") ||
        !wellFormedMembership(params, "CheckAllianceShortNameHandler")) {
        post(notice::kUiCheckAllianceShortNameError, params);
        return;
    }
    post(notice::kUiCheckAllianceShortNameOk, params);
}

void CheckAllianceShortNameHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiCheckAllianceShortNameError, params);
}

/*
 * Passes on the verdict of a name check, or an error notice when the answer can't be used.
 */
#include "Logic/Alliance/Handler/CheckAllianceNameHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

// The value of "legal" is not read here: a name judged illegal still gets the ok notice, so the
// listener must take the verdict from the params.
void CheckAllianceNameHandler::onSuccess(const engine::ValueMap& params) {
    // A malformed answer is refused: the screen that waits for it stops waiting.
    if (!requireKey(params, "legal", "CheckAllianceNameHandler") ||
        !wellFormedMembership(params, "CheckAllianceNameHandler")) {
        post(notice::kUiCheckAllianceNameError, params);
        return;
    }
    post(notice::kUiCheckAllianceNameOk, params);
}

void CheckAllianceNameHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiCheckAllianceNameError, params);
}

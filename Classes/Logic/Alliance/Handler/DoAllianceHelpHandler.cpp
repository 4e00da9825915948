/*
 * Applies the refreshed help page that comes back after helping, then announces the help.
 */
#include "Logic/Alliance/Handler/DoAllianceHelpHandler.h"

#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void DoAllianceHelpHandler::onSuccess(const engine::ValueMap& params) {
    // A malformed answer is refused: the screen that waits for it stops waiting.
    if (!alliance_answer::requireKey(params, "list", "DoAllianceHelpHandler") ||
        !alliance_answer::wellFormedMembership(params, "DoAllianceHelpHandler") ||
        !alliance_steps::applyHelpPage(params)) {
        // The checks above stop at the first failure, so applyHelpPage runs only after the key and
        // shape checks have passed.
        building_answer::post(notice::kUiDoAllianceHelpError, params);
        return;
    }
    // Comes second: applyHelpPage has already posted the help list notice.
    building_answer::post(notice::kUiDoAllianceHelpOk);
    // The queued events carry the whole answer, while the notice above carries nothing.
    building_answer::queueEvents(notice::kUiDoAllianceHelpOk, engine::Value(params));
}

void DoAllianceHelpHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiDoAllianceHelpError, params);
}

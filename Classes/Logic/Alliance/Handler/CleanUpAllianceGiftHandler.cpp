/*
 * Swaps the stored gifts for those left after a clean-up and announces the result.
 */
#include "Logic/Alliance/Handler/CleanUpAllianceGiftHandler.h"

#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void CleanUpAllianceGiftHandler::onSuccess(const engine::ValueMap& params) {
    // The ok notice depends on replaceGifts returning true; on false the method ends without a
    // notice.
    if (alliance_steps::replaceGifts(params)) building_answer::post(notice::kUiCleanupAllianceGiftOk);
}

void CleanUpAllianceGiftHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiCleanupAllianceGiftError, params);
}

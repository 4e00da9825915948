/*
 * Refreshes the stored gift levels and gifts from one answer, then announces them.
 */
#include "Logic/Alliance/Handler/GetAllianceGiftListHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void GetAllianceGiftListHandler::onSuccess(const engine::ValueMap& params) {
    // Must come before setGiftLevels, which writes 0 for missing keys: an answer without a list
    // would otherwise reset the levels.
    if (!isValueVector(params, "list")) return;
    alliance_steps::setGiftLevels(params);
    alliance_steps::replaceGifts(params);
    building_answer::post(notice::kUiGetAllianceGiftListOk);
}

void GetAllianceGiftListHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiGetAllianceGiftListError, params);
}

/*
 * Brings the store up to date before posting, so a listener that reads the store on the notice
 * finds the new gift state. An answer without "gift_item" ends early with no notice.
 */
#include "Logic/Alliance/Handler/AllianceGiftRewardHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void AllianceGiftRewardHandler::onSuccess(const engine::ValueMap& params) {
    // This test has to precede setGiftLevels, which would write 0 for each level key the answer
    // lacks.
    if (!valuemap_contains_key(params, "gift_item")) return;
    alliance_steps::setGiftLevels(params);
    if (AllianceDataManager* store = AllianceDataManager::getInstance()) {
        store->updateAllianceGiftData(building_answer::mapAt(params, "gift_item"));
    }
    building_answer::post(notice::kUiAllianceGiftRewardOk, params);
    building_answer::queueEvents(notice::kUiAllianceGiftRewardOk, engine::Value(params));
}

void AllianceGiftRewardHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiAllianceGiftRewardError, params);
}

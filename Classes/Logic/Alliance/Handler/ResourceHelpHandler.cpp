/*
 * Adds the departed march to the player state, then posts two notices.
 */
#include "Logic/Alliance/Handler/ResourceHelpHandler.h"

#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void ResourceHelpHandler::onSuccess(const engine::ValueMap& params) {
    if (GameUser* user = GameUser::getInstance()) user->addMarchQueue(params);
    // Comes after addMarchQueue so that listeners find the new march stored; both notices go out
    // even without a GameUser.
    building_answer::post(UI_MARCH_QUEUES_UPDATED, params);
    building_answer::post(notice::kUiResourceHelpOk);
}

void ResourceHelpHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiResourceHelpError, params);
}

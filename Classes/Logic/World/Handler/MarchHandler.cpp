/*
 * Records a started march and spreads the news, or reports that it was refused.
 */
#include "Logic/World/Handler/MarchHandler.h"

#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"
#include "Logic/World/WorldManager.h"

void MarchHandler::onSuccess(const engine::ValueMap& params) {
    // Stored before the posts, so that observers reading the player state find the march. Without
    // a player the notices and events still go out.
    if (GameUser* user = GameUser::getInstance()) user->addMarchQueue(params);
    building_answer::post(UI_MARCH_QUEUES_UPDATED, params);
    building_answer::post(WorldManager::kMarchOk, params);
    building_answer::post(WorldManager::kAllianceWarMembersUpdated);
    building_answer::queueEvents(WorldManager::kMarchOk, engine::Value(params));
}

void MarchHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiMarchError, params);
}

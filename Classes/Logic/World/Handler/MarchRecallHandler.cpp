/*
 * Updates the player's record of a recalled march and then notifies observers, or reports the
 * refusal under the march list's error notice.
 */
#include "Logic/World/Handler/MarchRecallHandler.h"

#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/World/WorldManager.h"
#include "core/NotificationCenter.h"

void MarchRecallHandler::onSuccess(const engine::ValueMap& params) {
    if (GameUser* user = GameUser::getInstance()) user->addMarchQueue(params);
    // Both notices point to this one copy, so a change made to it by an observer of the first
    // would show in the second.
    engine::ValueMap answer = params;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.postNotification(UI_MARCH_QUEUES_UPDATED, &answer);
    centre.postNotification(WorldManager::kMarchQueueRecallUpdated, &answer);
}

void MarchRecallHandler::onError(int /*status*/, const engine::ValueMap& params) {
    engine::ValueMap answer = params;
    engine::NotificationCenter::getInstance().postNotification(WorldManager::kMarchQueuesError, &answer);
}

/*
 * Copies the listed marches into the player state one by one, then announces the change once, so
 * that observers see the finished list and not each step.
 */
#include "Logic/World/Handler/GetMarchQueuesHandler.h"

#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/World/WorldManager.h"
#include "core/NotificationCenter.h"

void GetMarchQueuesHandler::onSuccess(const engine::ValueMap& params) {
    const auto list = params.find("march_queue");
    if (list == params.end()) return;
    GameUser* user = GameUser::getInstance();
    // A missing player or a value that is not a list skips the storing only; the notice below
    // still goes out.
    if (user != nullptr && list->second.getType() == engine::Value::Type::VECTOR) {
        for (const engine::Value& record : list->second.asValueVector()) {
            // A record that is not a map is no march.
            if (record.getType() == engine::Value::Type::MAP) user->addMarchQueue(record.asValueMap());
        }
    }
    engine::NotificationCenter::getInstance().postNotification(UI_MARCH_QUEUES_UPDATED);
}

void GetMarchQueuesHandler::onError(int /*status*/, const engine::ValueMap& params) {
    // The notice takes a pointer and params is const, hence the copy. It ends with this method.
    engine::ValueMap answer = params;
    engine::NotificationCenter::getInstance().postNotification(WorldManager::kMarchQueuesError, &answer);
}

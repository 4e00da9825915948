#include "Logic/World/Handler/MarchRecallHandler.h"

#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/World/WorldManager.h"
#include "core/NotificationCenter.h"

std::shared_ptr<MarchRecallHandler> MarchRecallHandler::getInstance() {
    static const std::shared_ptr<MarchRecallHandler> instance(new MarchRecallHandler());
    return instance;
}

MarchRecallHandler::~MarchRecallHandler() = default;

void MarchRecallHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void MarchRecallHandler::onSuccess(const engine::ValueMap& params) {
    if (GameUser* user = GameUser::getInstance()) user->addMarchQueue(params);
    engine::ValueMap answer = params;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.postNotification(UI_MARCH_QUEUES_UPDATED, &answer);
    centre.postNotification(WorldManager::kMarchQueueRecallUpdated, &answer);
}

void MarchRecallHandler::onError(int /*status*/, const engine::ValueMap& params) {
    engine::ValueMap answer = params;
    engine::NotificationCenter::getInstance().postNotification(WorldManager::kMarchQueuesError, &answer);
}

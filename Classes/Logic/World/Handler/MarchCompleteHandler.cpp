#include "Logic/World/Handler/MarchCompleteHandler.h"

#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/World/WorldManager.h"
#include "base/Log.h"

void MarchCompleteHandler::onSuccess(const engine::ValueMap& params) {
    // Without "id" the answer matches no march: read as id 0 it would
    // report, or make, a march the server never named.
    if (!valuemap_contains_key(params, "id")) {
        ENGINE_ASSERT_LOG();
        return;
    }
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return;
    user->addMarchQueue(params);
    if (user->getMarchQueue(try_get_int_value(params, "id", 0)) == nullptr) {
        building_answer::post(USER_DATA_ERROR);
        return;
    }
    building_answer::post(UI_MARCH_QUEUES_UPDATED, params);
    building_answer::queueEvents(UI_MARCH_QUEUES_UPDATED, engine::Value(params));
}

void MarchCompleteHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}

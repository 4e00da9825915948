#include "Logic/Battle/Handler/ScoutHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/Handler/TroopAnswer.h"
#include "base/Log.h"

using namespace troop_answer;

void ScoutHandler::onSuccess(const engine::ValueMap& params) {
    // The march's keys are plain values; a list or map there is no march record.
    for (const char* key : {"id", "uid"}) {
        if (valuemap_contains_key(params, key) && !isBaseType(params, key)) {
            engine::Log::info("ScoutHandler: malformed answer, \"%s\" is not a plain value", key);
            return;
        }
    }
    // The player state keeps only the player's own march.
    GameUser::getInstance()->addMarchQueue(params);
    post(UI_MARCH_QUEUES_UPDATED, params);
    queueEvents(UI_SCOUNT_OK, engine::Value(params));
}

// The failure notices come from the base alone.
void ScoutHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}

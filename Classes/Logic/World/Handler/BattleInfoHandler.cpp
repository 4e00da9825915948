/*
 * Forwards a battle's outcome to observers once it is complete.
 */
#include "Logic/World/Handler/BattleInfoHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

void BattleInfoHandler::onSuccess(const engine::ValueMap& params) {
    // Only the presence of the keys is tested; their types and values are left to the observers.
    for (const char* key : {"battle_status", "loot", "contents"}) {
        if (!valuemap_contains_key(params, key)) return;
    }
    building_answer::post("world_battle_info_ok", params);
}

void BattleInfoHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}

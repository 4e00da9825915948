#include "Logic/Battle/Handler/GetSoldierInfoHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/Handler/TroopAnswer.h"
#include "base/Log.h"

using namespace troop_answer;

void GetSoldierInfoHandler::onSuccess(const engine::ValueMap& params) {
    if (!valuemap_contains_key(params, "barracks")) return;
    if (!wellFormed(params, "GetSoldierInfoHandler", {}, {"barracks"})) return;
    static const engine::ValueVector none;
    const engine::ValueVector& records = try_get_value_vector(params, "barracks", none);
    // The list replaces every record: one that is no record drops it whole.
    for (const engine::Value& record : records) {
        if (record.getType() != engine::Value::Type::MAP) {
            engine::Log::info("GetSoldierInfoHandler: malformed answer, an element of \"barracks\" is not a map");
            return;
        }
    }
    GameUser::getInstance()->addBarrackDatas(records);
    post(UI_SOLDIER_DATA_UPDATED);
}

// The failure notices come from the base alone.
void GetSoldierInfoHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}

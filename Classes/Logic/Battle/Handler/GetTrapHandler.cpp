#include "Logic/Battle/Handler/GetTrapHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/Handler/TroopAnswer.h"
#include "base/Log.h"

using namespace troop_answer;

void GetTrapHandler::onSuccess(const engine::ValueMap& params) {
    if (!valuemap_contains_key(params, "traps")) return;
    if (!wellFormed(params, "GetTrapHandler", {}, {"traps"})) return;
    static const engine::ValueVector none;
    const engine::ValueVector& records = try_get_value_vector(params, "traps", none);
    // The list replaces every record: one that is no record drops it whole.
    for (const engine::Value& record : records) {
        if (record.getType() != engine::Value::Type::MAP) {
            engine::Log::info("GetTrapHandler: malformed answer, an element of \"traps\" is not a map");
            return;
        }
    }
    GameUser::getInstance()->addTrapDatas(records);
    post(UI_TRAP_DATA_UPDATED);
}

// The failure notices come from the base alone.
void GetTrapHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}

/*
 * Adds the description of the one casino item an answer may carry and tells the casino UI.
 */
#include "Logic/Building/Handler/CasinoChestChooseHandler.h"

#include "Config/Casino/CasinoDesc.h"
#include "Constants/ValueMapUtils.h"
#include "Logic/Building/CasinoCommands.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

void CasinoChestChooseHandler::onError(int, const engine::ValueMap&) {}

void CasinoChestChooseHandler::onSuccess(const engine::ValueMap& params) {
    if (valuemap_contains_key(params, "casino_item")) {
        const engine::ValueMap none;
        CasinoDesc::addCasinoDesc(try_get_value_map(params, "casino_item", none));
    }
    // Outside the condition, so observers waiting on the choice hear of it without an item too.
    building_answer::post(casino_command::CHEST_CHOOSE.notification);
}

/*
 * Hands a draw's answer to the casino's stores before anyone is told, so listeners of the reward
 * notification find the new state in place.
 */
#include "Logic/Building/Handler/GetCasinoRewardHandler.h"

#include "Config/Casino/CasinoDesc.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Building/CasinoData.h"
#include "Logic/Building/CasinoCommands.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

void GetCasinoRewardHandler::onError(int, const engine::ValueMap&) {}

void GetCasinoRewardHandler::onSuccess(const engine::ValueMap& params) {
    // Without the key the descriptions stay as they are; the state below is read from the whole
    // answer either way.
    if (valuemap_contains_key(params, "casino_item")) {
        const engine::ValueMap none;
        CasinoDesc::addCasinoDesc(try_get_value_map(params, "casino_item", none));
    }
    CasinoData::setCasinoData(params);
    building_answer::post(casino_command::REWARD.notification, params);
}

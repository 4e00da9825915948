/*
 * Refreshes casino descriptions and state after a mode change, then announces it.
 */
#include "Logic/Building/Handler/CasinoModeChangeHandler.h"

#include "Config/Casino/CasinoDesc.h"
#include "Data/Building/CasinoData.h"
#include "Logic/Building/CasinoCommands.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

void CasinoModeChangeHandler::onError(int, const engine::ValueMap&) {}

void CasinoModeChangeHandler::onSuccess(const engine::ValueMap& params) {
    CasinoDesc::addCasinoDescs(params);
    CasinoData::setCasinoData(params);
    // Posted last and without an object: observers read the refreshed casino data instead.
    building_answer::post(casino_command::MODE_CHANGE.notification);
}

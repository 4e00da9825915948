/*
 * Refreshes casino descriptions and state from the requested information, and posts only once both
 * are in place.
 */
#include "Logic/Building/Handler/GetCasinoInfoHandler.h"

#include "Config/Casino/CasinoDesc.h"
#include "Data/Building/CasinoData.h"
#include "Logic/Building/CasinoCommands.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

void GetCasinoInfoHandler::onError(int, const engine::ValueMap&) {}

void GetCasinoInfoHandler::onSuccess(const engine::ValueMap& params) {
    CasinoDesc::addCasinoDescs(params);
    CasinoData::setCasinoData(params);
    building_answer::post(casino_command::INFO.notification);
}

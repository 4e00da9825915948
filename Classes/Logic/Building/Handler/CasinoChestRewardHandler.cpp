/*
 * Refreshes casino descriptions and state from a reward answer, then announces it.
 */
#include "Logic/Building/Handler/CasinoChestRewardHandler.h"

#include "Config/Casino/CasinoDesc.h"
#include "Data/Building/CasinoData.h"
#include "Logic/Building/CasinoCommands.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

void CasinoChestRewardHandler::onError(int, const engine::ValueMap&) {}

void CasinoChestRewardHandler::onSuccess(const engine::ValueMap& params) {
    CasinoDesc::addCasinoDescs(params);
    CasinoData::setCasinoData(params);
    // The answer goes along as object, so observers can read the reward's details from it.
    building_answer::post(casino_command::CHEST_REWARD.notification, params);
}

#include "Logic/Building/Handler/CasinoChestRewardHandler.h"

#include "Config/Casino/CasinoDesc.h"
#include "Data/Building/CasinoData.h"
#include "Logic/Building/CasinoCommands.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

std::shared_ptr<CasinoChestRewardHandler> CasinoChestRewardHandler::getInstance() {
    static const std::shared_ptr<CasinoChestRewardHandler> instance(new CasinoChestRewardHandler());
    return instance;
}

CasinoChestRewardHandler::~CasinoChestRewardHandler() = default;

void CasinoChestRewardHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void CasinoChestRewardHandler::onError(int, const engine::ValueMap&) {}

void CasinoChestRewardHandler::onSuccess(const engine::ValueMap& params) {
    CasinoDesc::addCasinoDescs(params);
    CasinoData::setCasinoData(params);
    building_answer::post(casino_command::CHEST_REWARD.notification, params);
}

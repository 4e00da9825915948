#include "Logic/Building/Handler/CasinoModeChangeHandler.h"

#include "Config/Casino/CasinoDesc.h"
#include "Data/Building/CasinoData.h"
#include "Logic/Building/CasinoCommands.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

std::shared_ptr<CasinoModeChangeHandler> CasinoModeChangeHandler::getInstance() {
    static const std::shared_ptr<CasinoModeChangeHandler> instance(new CasinoModeChangeHandler());
    return instance;
}

CasinoModeChangeHandler::~CasinoModeChangeHandler() = default;

void CasinoModeChangeHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void CasinoModeChangeHandler::onError(int, const engine::ValueMap&) {}

void CasinoModeChangeHandler::onSuccess(const engine::ValueMap& params) {
    CasinoDesc::addCasinoDescs(params);
    CasinoData::setCasinoData(params);
    building_answer::post(casino_command::MODE_CHANGE.notification);
}

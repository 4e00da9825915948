#include "Logic/Building/Handler/GetCasinoInfoHandler.h"

#include "Config/Casino/CasinoDesc.h"
#include "Data/Building/CasinoData.h"
#include "Logic/Building/CasinoCommands.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

std::shared_ptr<GetCasinoInfoHandler> GetCasinoInfoHandler::getInstance() {
    static const std::shared_ptr<GetCasinoInfoHandler> instance(new GetCasinoInfoHandler());
    return instance;
}

GetCasinoInfoHandler::~GetCasinoInfoHandler() = default;

void GetCasinoInfoHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetCasinoInfoHandler::onError(int, const engine::ValueMap&) {}

void GetCasinoInfoHandler::onSuccess(const engine::ValueMap& params) {
    CasinoDesc::addCasinoDescs(params);
    CasinoData::setCasinoData(params);
    building_answer::post(casino_command::INFO.notification);
}

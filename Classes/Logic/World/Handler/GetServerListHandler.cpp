#include "Logic/World/Handler/GetServerListHandler.h"

#include "Constants/WorldConstants.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

std::shared_ptr<GetServerListHandler> GetServerListHandler::getInstance() {
    static const std::shared_ptr<GetServerListHandler> instance(new GetServerListHandler());
    return instance;
}

GetServerListHandler::~GetServerListHandler() = default;

void GetServerListHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetServerListHandler::onSuccess(const engine::ValueMap& params) {
    if (WorldDataManager* store = WorldDataManager::getInstance()) store->addWorldServerData(params);
    building_answer::post(UI_GET_SERVER_LIST_OK, params);
}

void GetServerListHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}

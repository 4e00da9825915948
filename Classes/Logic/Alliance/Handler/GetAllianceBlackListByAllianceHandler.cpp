#include "Logic/Alliance/Handler/GetAllianceBlackListByAllianceHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

std::shared_ptr<GetAllianceBlackListByAllianceHandler> GetAllianceBlackListByAllianceHandler::getInstance() {
    static const std::shared_ptr<GetAllianceBlackListByAllianceHandler> instance(
        new GetAllianceBlackListByAllianceHandler());
    return instance;
}

GetAllianceBlackListByAllianceHandler::~GetAllianceBlackListByAllianceHandler() = default;

void GetAllianceBlackListByAllianceHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetAllianceBlackListByAllianceHandler::onSuccess(const engine::ValueMap& params) {
    if (AllianceDataManager* data = AllianceDataManager::getInstance())
        data->getAllianceBlackListPageData().fromValueMap(params);
    post("UI_GET_ALLIANCE_BLACK_LIST_BY_ALLIANCE_OK");
}

void GetAllianceBlackListByAllianceHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("UI_GET_ALLIANCE_BLACK_LIST_BY_ALLIANCE_ERROR", params);
}

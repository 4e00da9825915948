#include "Logic/Alliance/Handler/GetAllianceBlackListByUserHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

std::shared_ptr<GetAllianceBlackListByUserHandler> GetAllianceBlackListByUserHandler::getInstance() {
    static const std::shared_ptr<GetAllianceBlackListByUserHandler> instance(new GetAllianceBlackListByUserHandler());
    return instance;
}

GetAllianceBlackListByUserHandler::~GetAllianceBlackListByUserHandler() = default;

void GetAllianceBlackListByUserHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetAllianceBlackListByUserHandler::onSuccess(const engine::ValueMap& params) {
    if (AllianceDataManager* data = AllianceDataManager::getInstance())
        data->getUserBlackListPageData().fromValueMap(params);
    post("UI_GET_ALLIANCE_BLACK_LIST_BY_USER_OK");
}

void GetAllianceBlackListByUserHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("UI_GET_ALLIANCE_BLACK_LIST_BY_USER_ERROR", params);
}

#include "Logic/Alliance/Handler/GetAllianceBlackListByUserHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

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
    post(notice::kUiGetAllianceBlackListByUserOk);
}

void GetAllianceBlackListByUserHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiGetAllianceBlackListByUserError, params);
}

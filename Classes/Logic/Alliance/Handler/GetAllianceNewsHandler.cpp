#include "Logic/Alliance/Handler/GetAllianceNewsHandler.h"

#include "Constants/AllianceListConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

std::shared_ptr<GetAllianceNewsHandler> GetAllianceNewsHandler::getInstance() {
    static const std::shared_ptr<GetAllianceNewsHandler> instance(new GetAllianceNewsHandler());
    return instance;
}

GetAllianceNewsHandler::~GetAllianceNewsHandler() = default;

void GetAllianceNewsHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetAllianceNewsHandler::onSuccess(const engine::ValueMap& params) {
    if (AllianceDataManager* data = AllianceDataManager::getInstance()) data->addNews(params);
    post(UI_GET_ALLIANCE_NEWS);
}

void GetAllianceNewsHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiGetAllianceNewsError, params);
}

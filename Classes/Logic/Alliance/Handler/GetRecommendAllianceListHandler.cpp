#include "Logic/Alliance/Handler/GetRecommendAllianceListHandler.h"

#include "Constants/AllianceListConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

std::shared_ptr<GetRecommendAllianceListHandler> GetRecommendAllianceListHandler::getInstance() {
    static const std::shared_ptr<GetRecommendAllianceListHandler> instance(new GetRecommendAllianceListHandler());
    return instance;
}

GetRecommendAllianceListHandler::~GetRecommendAllianceListHandler() = default;

void GetRecommendAllianceListHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetRecommendAllianceListHandler::onSuccess(const engine::ValueMap& params) {
    if (AllianceDataManager* data = AllianceDataManager::getInstance()) data->addRecommendList(params);
    post(UI_GET_RECOMMEND_ALLIANCE_LIST);
}

void GetRecommendAllianceListHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiGetRecommendAllianceListError, params);
}

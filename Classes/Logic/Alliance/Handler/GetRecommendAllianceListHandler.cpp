/*
 * Passes the whole answer to the manager as the recommended list and then posts a notice without
 * payload, so listeners read the list from the manager.
 */
#include "Logic/Alliance/Handler/GetRecommendAllianceListHandler.h"

#include "Constants/AllianceListConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void GetRecommendAllianceListHandler::onSuccess(const engine::ValueMap& params) {
    if (AllianceDataManager* data = AllianceDataManager::getInstance()) data->addRecommendList(params);
    // Follows the store above, because listeners get no data with the notice.
    post(UI_GET_RECOMMEND_ALLIANCE_LIST);
}

void GetRecommendAllianceListHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiGetRecommendAllianceListError, params);
}

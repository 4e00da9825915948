/*
 * Passes the whole answer to the manager as news and then signals listeners, who read the news
 * from the manager.
 */
#include "Logic/Alliance/Handler/GetAllianceNewsHandler.h"

#include "Constants/AllianceListConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void GetAllianceNewsHandler::onSuccess(const engine::ValueMap& params) {
    if (AllianceDataManager* data = AllianceDataManager::getInstance()) data->addNews(params);
    // Sent whatever the answer held, so listeners should be ready for an empty list.
    post(UI_GET_ALLIANCE_NEWS);
}

void GetAllianceNewsHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiGetAllianceNewsError, params);
}

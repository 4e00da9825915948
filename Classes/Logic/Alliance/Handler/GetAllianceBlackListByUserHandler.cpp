/*
 * Reads a page of blacklisted players into page data kept apart from the blacklisted alliances.
 */
#include "Logic/Alliance/Handler/GetAllianceBlackListByUserHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void GetAllianceBlackListByUserHandler::onSuccess(const engine::ValueMap& params) {
    if (AllianceDataManager* data = AllianceDataManager::getInstance())
        data->getUserBlackListPageData().fromValueMap(params);
    // Comes after the page is read, because the notice is bare and listeners have to fetch the
    // players from the data manager.
    post(notice::kUiGetAllianceBlackListByUserOk);
}

void GetAllianceBlackListByUserHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiGetAllianceBlackListByUserError, params);
}

/*
 * Refreshes the stored page of blacklisted players from the answer, then announces it.
 */
#include "Logic/Alliance/Handler/RemoveAllianceBlackListByUserHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void RemoveAllianceBlackListByUserHandler::onSuccess(const engine::ValueMap& params) {
    // The counterpart of the alliance handler, reading into the user page. A null manager skips
    // the read but does not stop the ok notice.
    if (AllianceDataManager* data = AllianceDataManager::getInstance())
        data->getUserBlackListPageData().fromValueMap(params);
    post(notice::kUiRemoveAllianceBlackListByUserOk, params);
}

void RemoveAllianceBlackListByUserHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiRemoveAllianceBlackListByUserError, params);
}

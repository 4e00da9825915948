/*
 * Refreshes the stored page of blacklisted alliances from the answer, then announces it.
 */
#include "Logic/Alliance/Handler/RemoveAllianceBlackListByAllianceHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void RemoveAllianceBlackListByAllianceHandler::onSuccess(const engine::ValueMap& params) {
    // Reads into the alliance page, not the user page. Without a data manager the read is skipped,
    // yet the ok notice still goes out.
    if (AllianceDataManager* data = AllianceDataManager::getInstance())
        data->getAllianceBlackListPageData().fromValueMap(params);
    post(notice::kUiRemoveAllianceBlackListByAllianceOk, params);
}

void RemoveAllianceBlackListByAllianceHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiRemoveAllianceBlackListByAllianceError, params);
}

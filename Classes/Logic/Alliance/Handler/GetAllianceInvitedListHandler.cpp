/*
 * Reads a page of invited players into the stored page data, then tells the listeners.
 */
#include "Logic/Alliance/Handler/GetAllianceInvitedListHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void GetAllianceInvitedListHandler::onSuccess(const engine::ValueMap& params) {
    if (AllianceDataManager* data = AllianceDataManager::getInstance()) data->getInvitedPageData().fromValueMap(params);
    // The notice is bare, so the page must be read first; listeners take the players from the data
    // manager.
    post(notice::kUiGetAllianceInvitedListOk);
}

void GetAllianceInvitedListHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiGetAllianceInvitedListError, params);
}

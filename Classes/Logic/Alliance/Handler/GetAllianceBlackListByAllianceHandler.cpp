/*
 * Reads a page of blacklisted alliances into the stored page data, then tells the listeners.
 */
#include "Logic/Alliance/Handler/GetAllianceBlackListByAllianceHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void GetAllianceBlackListByAllianceHandler::onSuccess(const engine::ValueMap& params) {
    // No key is checked beforehand; the page reader gets the answer as it came. Without a data
    // manager the page is dropped, yet the notice still goes out.
    if (AllianceDataManager* data = AllianceDataManager::getInstance())
        data->getAllianceBlackListPageData().fromValueMap(params);
    post(notice::kUiGetAllianceBlackListByAllianceOk);
}

void GetAllianceBlackListByAllianceHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiGetAllianceBlackListByAllianceError, params);
}

/*
 * Feeds the whole answer to the manager's page of the player's own applications, then posts a
 * notice without payload; only a refusal carries the answer along.
 */
#include "Logic/Alliance/Handler/GetAllianceMyApplicationHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void GetAllianceMyApplicationHandler::onSuccess(const engine::ValueMap& params) {
    if (AllianceDataManager* data = AllianceDataManager::getInstance())
        data->getAllianceMyApplicationPageData().fromValueMap(params);
    // Posted after the page is read, so listeners can take the fresh page from the manager.
    post(notice::kUiGetAllianceApplicanntBySelf);
}

void GetAllianceMyApplicationHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiGetAllianceApplicanntBySelfError, params);
}

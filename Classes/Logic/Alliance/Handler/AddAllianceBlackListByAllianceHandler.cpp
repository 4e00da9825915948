/*
 * Forwards both outcomes to the interface as notices. Neither method looks into the answer, so a
 * listener has to cope with whatever keys it holds or lacks.
 */
#include "Logic/Alliance/Handler/AddAllianceBlackListByAllianceHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void AddAllianceBlackListByAllianceHandler::onSuccess(const engine::ValueMap& params) {
    post(notice::kUiAddAllianceBlackListByAllianceOk, params);
}

void AddAllianceBlackListByAllianceHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiAddAllianceBlackListByAllianceError, params);
}

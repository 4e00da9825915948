/*
 * Relays either outcome as a notice that carries the answer. The status of a refusal is dropped,
 * so listeners can tell refusals apart only by the map.
 */
#include "Logic/Alliance/Handler/AddAllianceBlackListByUserHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void AddAllianceBlackListByUserHandler::onSuccess(const engine::ValueMap& params) {
    post(notice::kUiAddAllianceBlackListByUserOk, params);
}

void AddAllianceBlackListByUserHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiAddAllianceBlackListByUserError, params);
}

/*
 * Relays the result of leaving the alliance as a notice, without touching the data manager.
 */
#include "Logic/Alliance/Handler/QuitAllianceHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void QuitAllianceHandler::onSuccess(const engine::ValueMap& params) {
    if (requireKey(params, "flag", "QuitAllianceHandler")) post(notice::kUiQuitAllianceOk, params);
}

// The status is dropped, so a listener can learn the reason of a failure only from the answer.
void QuitAllianceHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiQuitAllianceError, params);
}

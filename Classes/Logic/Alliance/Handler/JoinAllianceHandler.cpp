#include "Logic/Alliance/Handler/JoinAllianceHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void JoinAllianceHandler::onSuccess(const engine::ValueMap& params) {
    // A malformed answer is refused: the screen that waits for it stops waiting.
    if (!wellFormedMembership(params, "JoinAllianceHandler")) {
        post(notice::kUiJoinAllianceError, params);
        return;
    }
    storeMembership(params);
    post(notice::kUiJoinAllianceOk, params);
}

void JoinAllianceHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiJoinAllianceError, params);
}

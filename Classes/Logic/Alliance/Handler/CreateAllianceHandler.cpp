/*
 * Takes in a newly created alliance: checks the answer, stores it, then announces it.
 */
#include "Logic/Alliance/Handler/CreateAllianceHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void CreateAllianceHandler::onSuccess(const engine::ValueMap& params) {
    // A malformed answer is refused: the screen that waits for it stops waiting.
    if (!wellFormedMembership(params, "CreateAllianceHandler")) {
        // Leaves before anything is stored, so a malformed answer can't change the membership.
        post(notice::kUiAllianceCreateError, params);
        return;
    }
    storeMembership(params);
    // Must follow storeMembership: the notice carries no data, so listeners have to read the
    // stored membership.
    post(notice::kUiAllianceCreateSucceeded);
    const auto alliance = params.find("alliance_info");
    // The end iterator must not be dereferenced, so a missing record is replaced by an empty map.
    queueEvents(notice::kUiAllianceCreateSucceeded,
                alliance != params.end() ? alliance->second : engine::Value(engine::ValueMap()));
}

void CreateAllianceHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiAllianceCreateError, params);
}

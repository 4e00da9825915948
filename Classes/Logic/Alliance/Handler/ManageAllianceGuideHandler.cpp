/*
 * Leaves the reading of the guide page to the shared readGuidePage and then signals listeners, who
 * get the answer only on a refusal.
 */
#include "Logic/Alliance/Handler/ManageAllianceGuideHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"

using namespace alliance_answer;

void ManageAllianceGuideHandler::onSuccess(const engine::ValueMap& params) {
    readGuidePage(params);
    // Posted whether or not a page was read.
    post("ui_manage_alliance_guide_ok");
}

void ManageAllianceGuideHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("ui_manage_alliance_guide_error", params);
}

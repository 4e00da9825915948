/*
 * Reads a page of alliance guides and tells the listeners.
 */
#include "Logic/Alliance/Handler/GetAllianceGuideListHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void GetAllianceGuideListHandler::onSuccess(const engine::ValueMap& params) {
    // No result is checked here, so the ok notice does not prove that a new page was read.
    readGuidePage(params);
    post(notice::kUiGetAllianceGuideListOk);
}

void GetAllianceGuideListHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("ui_get_alliance_guide_list_error", params);
}

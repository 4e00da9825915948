/*
 * Reads the guide page that comes back after writing a guide, then announces the write and the
 * list.
 */
#include "Logic/Alliance/Handler/WriteAllianceGuideHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void WriteAllianceGuideHandler::onSuccess(const engine::ValueMap& params) {
    // Unlike the comment handler, this does not stop when no page came, so both notices follow
    // regardless.
    readGuidePage(params);
    post("ui_write_alliance_guide_ok");
    post(notice::kUiGetAllianceGuideListOk);
}

void WriteAllianceGuideHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("ui_write_alliance_guide_error", params);
}

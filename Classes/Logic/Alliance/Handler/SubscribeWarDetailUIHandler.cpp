/*
 * Reports the outcome of a war-detail subscription change and stores nothing.
 */
#include "Logic/Alliance/Handler/SubscribeWarDetailUIHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

// The presence of "success" decides, not its value; an answer without it ends here with neither an
// ok nor an error notice.
void SubscribeWarDetailUIHandler::onSuccess(const engine::ValueMap& params) {
    // The detail's subscription answers under the war list's name.
    if (valuemap_contains_key(params, "success")) building_answer::post(notice::kUiSubcribeWarListUiOk, params);
}

void SubscribeWarDetailUIHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post("ui_subcribe_war_detail_ui_error", params);
}

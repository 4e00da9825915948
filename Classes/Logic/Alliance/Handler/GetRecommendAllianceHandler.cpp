/*
 * Relays one recommended alliance to listeners and keeps no copy of it.
 */
#include "Logic/Alliance/Handler/GetRecommendAllianceHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void GetRecommendAllianceHandler::onSuccess(const engine::ValueMap& params) {
    // Listeners get the alliance only from this payload. An answer without "alliance" posts
    // neither this notice nor the error one.
    if (valuemap_contains_key(params, "alliance")) post(notice::kUiGetRecommendAlliance, params);
}

void GetRecommendAllianceHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post("ui_get_recommend_alliance_error", params);
}

/*
 * Hands the contribution list of an answer to AllianceDataManager and then tells listeners, who
 * get no payload on success and have to read the manager.
 */
#include "Logic/Alliance/Handler/GetAllianceMemberPointsSummaryHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void GetAllianceMemberPointsSummaryHandler::onSuccess(const engine::ValueMap& params) {
    // Returning here skips the notice too, so an answer without the list is silent for listeners.
    if (!isValueVector(params, "points_summary")) return;
    // Static, so this fallback is built once and outlives the call, whoever holds a reference to
    // it.
    static const engine::ValueVector none;
    if (AllianceDataManager* store = AllianceDataManager::getInstance()) {
        store->addMemberContributions(try_get_value_vector(params, "points_summary", none));
    }
    building_answer::post(notice::kUiGetAllianceMemberPointsSummaryOk);
}

void GetAllianceMemberPointsSummaryHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiGetAllianceMemberPointsSummaryError, params);
}

/*
 * Hands the purchase history of an answer to AllianceDataManager and then posts a notice without
 * payload, so screens read the history from the manager.
 */
#include "Logic/Alliance/Handler/GetAllianceShopPurchaseHistoryHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void GetAllianceShopPurchaseHistoryHandler::onSuccess(const engine::ValueMap& params) {
    // An answer without the list ends here: the stored history stays and no notice is sent.
    if (!isValueVector(params, "history")) return;
    // Static, so the fallback is built once and stays valid after the call returns.
    static const engine::ValueVector none;
    if (AllianceDataManager* store = AllianceDataManager::getInstance()) {
        store->addPurchaseHistories(try_get_value_vector(params, "history", none));
    }
    building_answer::post(notice::kUiGetAllianceShopPurchaseHistoryOk);
}

void GetAllianceShopPurchaseHistoryHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiGetAllianceShopPurchaseHistoryError, params);
}

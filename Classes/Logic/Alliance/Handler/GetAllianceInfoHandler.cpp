/*
 * Stores the record of one alliance and announces it.
 */
#include "Logic/Alliance/Handler/GetAllianceInfoHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/Handler/AllianceAnswer.h"
#include "Logic/Notices.h"

using namespace alliance_answer;

void GetAllianceInfoHandler::onSuccess(const engine::ValueMap& params) {
    // The map check protects asValueMap below; on a missing or differently typed record even the
    // error notice is left out.
    if (!isValueMap(params, "alliance")) return;
    if (AllianceDataManager* data = AllianceDataManager::getInstance())
        data->addAlianceData(params.at("alliance").asValueMap());
    // Still posted when there is no data manager and the record was not stored.
    post(notice::kUiGetAllianceInfoOk, params);
}

void GetAllianceInfoHandler::onError(int /*status*/, const engine::ValueMap& params) {
    post(notice::kUiGetAllianceInfoError, params);
}

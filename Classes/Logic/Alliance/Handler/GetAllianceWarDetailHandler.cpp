/*
 * Updates two stores from one answer, the war-detail page and the list of wars, before a single
 * notice tells listeners that both can be read.
 */
#include "Logic/Alliance/Handler/GetAllianceWarDetailHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceWarDetail.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void GetAllianceWarDetailHandler::onSuccess(const engine::ValueMap& params) {
    if (AllianceDataManager* store = AllianceDataManager::getInstance()) {
        // The page takes the whole answer, while the war record below takes only the nested
        // "warinfo" map; without that map the page is still read.
        store->getWarDetailPageData().fromValueMap(params);
        if (isValueMap(params, "warinfo")) store->addAllianceWarData(building_answer::mapAt(params, "warinfo"));
    }
    building_answer::post(notice::kUiGetAllianceWarDetailOk);
}

void GetAllianceWarDetailHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiGetAllianceWarDetailError, params);
}

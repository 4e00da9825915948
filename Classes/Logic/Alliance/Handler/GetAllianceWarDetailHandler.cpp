#include "Logic/Alliance/Handler/GetAllianceWarDetailHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceWarDetail.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

std::shared_ptr<GetAllianceWarDetailHandler> GetAllianceWarDetailHandler::getInstance() {
    static const std::shared_ptr<GetAllianceWarDetailHandler> instance(new GetAllianceWarDetailHandler());
    return instance;
}

GetAllianceWarDetailHandler::~GetAllianceWarDetailHandler() = default;

void GetAllianceWarDetailHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetAllianceWarDetailHandler::onSuccess(const engine::ValueMap& params) {
    if (AllianceDataManager* store = AllianceDataManager::getInstance()) {
        store->getWarDetailPageData().fromValueMap(params);
        if (isValueMap(params, "warinfo")) store->addAllianceWarData(building_answer::mapAt(params, "warinfo"));
    }
    building_answer::post(notice::kUiGetAllianceWarDetailOk);
}

void GetAllianceWarDetailHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiGetAllianceWarDetailError, params);
}

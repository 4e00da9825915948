#include "Logic/Alliance/Handler/GetFavoriteAllianceItemListHandler.h"

#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

std::shared_ptr<GetFavoriteAllianceItemListHandler> GetFavoriteAllianceItemListHandler::getInstance() {
    static const std::shared_ptr<GetFavoriteAllianceItemListHandler> instance(new GetFavoriteAllianceItemListHandler());
    return instance;
}

GetFavoriteAllianceItemListHandler::~GetFavoriteAllianceItemListHandler() = default;

void GetFavoriteAllianceItemListHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetFavoriteAllianceItemListHandler::onSuccess(const engine::ValueMap& params) {
    alliance_steps::applyFavorites(params);
}

void GetFavoriteAllianceItemListHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post(notice::kUiGetFavoriteAllianceItemListError, params);
}

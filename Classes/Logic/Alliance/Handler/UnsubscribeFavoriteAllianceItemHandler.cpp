#include "Logic/Alliance/Handler/UnsubscribeFavoriteAllianceItemHandler.h"

#include "Logic/Alliance/Handler/AllianceHandlerSteps.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

std::shared_ptr<UnsubscribeFavoriteAllianceItemHandler> UnsubscribeFavoriteAllianceItemHandler::getInstance() {
    static const std::shared_ptr<UnsubscribeFavoriteAllianceItemHandler> instance(new UnsubscribeFavoriteAllianceItemHandler());
    return instance;
}

UnsubscribeFavoriteAllianceItemHandler::~UnsubscribeFavoriteAllianceItemHandler() = default;

void UnsubscribeFavoriteAllianceItemHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void UnsubscribeFavoriteAllianceItemHandler::onSuccess(const engine::ValueMap& params) {
    if (alliance_steps::applyFavorites(params)) building_answer::post(notice::kUiUnsubscribeAllianceItemOk);
}

void UnsubscribeFavoriteAllianceItemHandler::onError(int /*status*/, const engine::ValueMap& params) {
    building_answer::post("ui_unsubscribe_alliance_item_error", params);
}

#include "Logic/Building/Handler/PushStrongholdLevelupHandler.h"

#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

std::shared_ptr<PushStrongholdLevelupHandler> PushStrongholdLevelupHandler::getInstance() {
    static const std::shared_ptr<PushStrongholdLevelupHandler> instance(new PushStrongholdLevelupHandler());
    return instance;
}

PushStrongholdLevelupHandler::~PushStrongholdLevelupHandler() = default;

void PushStrongholdLevelupHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void PushStrongholdLevelupHandler::onError(int, const engine::ValueMap&) {}

void PushStrongholdLevelupHandler::onSuccess(const engine::ValueMap& params) {
    building_answer::post(notice::kBuildingUiStrongholdLevelup, params);
}

/*
 * Passes the push on to listeners with its whole map, as there is no state to update first.
 */
#include "Logic/Building/Handler/PushStrongholdLevelupHandler.h"

#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

void PushStrongholdLevelupHandler::onError(int, const engine::ValueMap&) {}

void PushStrongholdLevelupHandler::onSuccess(const engine::ValueMap& params) {
    building_answer::post(notice::kBuildingUiStrongholdLevelup, params);
}

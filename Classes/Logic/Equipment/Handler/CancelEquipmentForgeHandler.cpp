/*
 * Stores the returned queue and materials before posting either notice, so a listener that reads
 * them on the notice finds the state after the cancel.
 */
#include "Logic/Equipment/Handler/CancelEquipmentForgeHandler.h"

#include "Logic/Equipment/Handler/EquipmentAnswer.h"
#include "Logic/Notices.h"

using namespace equipment_answer;

void CancelEquipmentForgeHandler::onSuccess(const engine::ValueMap& params) {
    applyForgeQueue(params);
    applyMaterial(params);
    post(notice::kUiEquipmentForgeQueueUpdated);
    post(notice::kBuildingUiCancelForgeOk);
}

void CancelEquipmentForgeHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}

/*
 * Takes over the forge queue and the materials when a timed forge is accepted, with the queue
 * deciding whether the rest is read.
 */
#include "Logic/Equipment/Handler/EquipmentForgeHandler.h"

#include "Logic/Equipment/Handler/EquipmentAnswer.h"
#include "Logic/Notices.h"

using namespace equipment_answer;

void EquipmentForgeHandler::onSuccess(const engine::ValueMap& params) {
    // Checked first, so the materials are not replaced without their queue.
    if (!hasForgeQueue(params)) return;
    applyForgeQueue(params);
    applyMaterial(params);
    post(notice::kUiEquipmentDataUpdated);
    post(notice::kUiEquipmentForgeQueueUpdated);
    queueEventPair("ui_equipment_forge_ok", params);
}

void EquipmentForgeHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {
    post(notice::kUiEquipmentForgeError);
}

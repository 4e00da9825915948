/*
 * Ends a pending forge finish: the answer either brings a new forge queue or, like a refusal,
 * gives the pending one back.
 */
#include "Logic/Equipment/Handler/EquipmentForgeCompleteHandler.h"

#include "Logic/Equipment/Handler/EquipmentAnswer.h"
#include "Logic/Notices.h"

using namespace equipment_answer;

void EquipmentForgeCompleteHandler::onSuccess(const engine::ValueMap& params) {
    if (!hasForgeQueue(params)) {
        // No new queue record came, so the pending one is given back before leaving.
        releasePendingForge();
        return;
    }
    applyForgeQueue(params);
    applyEquipment(params);
    post(notice::kUiEquipmentDataUpdated);
    post(notice::kUiEquipmentForgeQueueUpdated);
    queueEventPair("ui_equipment_forge_complete", params);
}

void EquipmentForgeCompleteHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {
    releasePendingForge();
}

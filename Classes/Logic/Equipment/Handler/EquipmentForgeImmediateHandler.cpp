/*
 * Takes over the result of a forge at once in a single pass; the queue's presence decides whether
 * the answer counts as whole.
 */
#include "Logic/Equipment/Handler/EquipmentForgeImmediateHandler.h"

#include "Logic/Equipment/Handler/EquipmentAnswer.h"
#include "Logic/Notices.h"
#include "base/Log.h"

using namespace equipment_answer;

void EquipmentForgeImmediateHandler::onSuccess(const engine::ValueMap& params) {
    // The guard stands before the first store is written, so a malformed answer leaves queue,
    // pieces and materials as they were.
    if (!hasForgeQueue(params)) {
        // Malformed: the pieces and materials without their queue are not taken.
        engine::Log::assertion("jni/../../Classes/Logic/Equipment/Handler/EquipmentForgeImmediateHandler", "onSuccess",
                               25);
        return;
    }
    applyForgeQueue(params);
    applyEquipment(params);
    applyMaterial(params);
    post(notice::kUiEquipmentDataUpdated);
    post(notice::kUiEquipmentForgeQueueUpdated);
    queueEventPair("ui_equipment_forge_immediate_ok", params);
}

void EquipmentForgeImmediateHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {
    post(notice::kUiEquipmentForgeImmediateError);
}

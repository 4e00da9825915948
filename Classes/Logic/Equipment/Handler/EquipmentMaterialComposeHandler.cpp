/*
 * Replaces the materials, then announces the combination under one name by two routes.
 */
#include "Logic/Equipment/Handler/EquipmentMaterialComposeHandler.h"

#include "Logic/Equipment/Handler/EquipmentAnswer.h"
#include "Logic/Notices.h"

using namespace equipment_answer;

void EquipmentMaterialComposeHandler::onSuccess(const engine::ValueMap& params) {
    applyMaterial(params);
    postAnswer(notice::kUiEquipmentMaterialComposedOk, params);
    post(notice::kUiEquipmentDataUpdated);
    // The notification goes out directly; this pair waits for the UI queue's next drain.
    queueEventPair(notice::kUiEquipmentMaterialComposedOk, params);
}

void EquipmentMaterialComposeHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}

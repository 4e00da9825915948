/*
 * Takes over the lists left after a piece is broken up; neither list is required, and both
 * notifications go out even when one is missing.
 */
#include "Logic/Equipment/Handler/EquipmentDecomposeHandler.h"

#include "Logic/Equipment/Handler/EquipmentAnswer.h"
#include "Logic/Notices.h"
#include "base/Log.h"

using namespace equipment_answer;

void EquipmentDecomposeHandler::onSuccess(const engine::ValueMap& params) {
    applyEquipment(params);
    applyMaterial(params);
    engine::Log::info("equipment decompose handler ok");
    // Follows the stores, which observers may read.
    post(notice::kUiEquipmentDataUpdated);
    postAnswer(notice::kUiEquipmentDecomposedOk, params);
}

void EquipmentDecomposeHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}

/*
 * Stores both sides of a gem placement, pieces and gems, before announcing it.
 */
#include "Logic/Equipment/Handler/EquipmentInlayGemHandler.h"

#include "Logic/Equipment/Handler/EquipmentAnswer.h"
#include "Logic/Notices.h"
#include "base/Log.h"

using namespace equipment_answer;

void EquipmentInlayGemHandler::onSuccess(const engine::ValueMap& params) {
    applyEquipment(params);
    applyGem(params);
    engine::Log::info("equipment inlay gem handler ok");
    post(notice::kUiEquipmentInlayGemOk);
    post(notice::kUiEquipmentDataUpdated);
    // Same name as the first notification, but this pair carries the answer and waits for the UI
    // queue's next drain.
    queueEventPair(notice::kUiEquipmentInlayGemOk, params);
}

void EquipmentInlayGemHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}

/*
 * Replaces the gems, then announces the combination both on the engine's centre and through the UI
 * queue.
 */
#include "Logic/Equipment/Handler/EquipmentGemComposeHandler.h"

#include "Logic/Equipment/Handler/EquipmentAnswer.h"
#include "Logic/Notices.h"
#include "base/Log.h"

using namespace equipment_answer;

void EquipmentGemComposeHandler::onSuccess(const engine::ValueMap& params) {
    applyGem(params);
    engine::Log::info("gem compose handler ok");
    // Comes after the gems are applied, so an observer can read the store as well as the answer.
    postAnswer(notice::kUiEquipmentGemComposedOk, params);
    post(notice::kUiEquipmentDataUpdated);
    queueEventPair(notice::kUiEquipmentGemComposedOk, params);
}

void EquipmentGemComposeHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}

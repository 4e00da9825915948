/*
 * Loads the whole equipment state in two gated steps, hero slots and then forge queue, so an
 * answer with slots but no queue updates the hero and posts nothing.
 */
#include "Logic/Equipment/Handler/EquipmentDataHandler.h"

#include "Logic/Equipment/Handler/EquipmentAnswer.h"
#include "Logic/Notices.h"
#include "base/Log.h"

using namespace equipment_answer;

void EquipmentDataHandler::onSuccess(const engine::ValueMap& params) {
    if (!hasHeroEquipment(params)) return;
    applyHeroEquipment(params);
    // Without the forge queue the rest of the state is not read.
    if (!hasForgeQueue(params)) return;
    applyForgeQueue(params);
    applyEquipment(params);
    applyMaterial(params);
    applyGem(params);
    applyBagLimit(params);
    applyReleasedRecipes(params);
    engine::Log::info("equipment data handler ok");
    // Posted after the stores are written, so an observer that reads them finds the new state.
    post(notice::kUiEquipmentDataUpdated);
    post(notice::kUiEquipmentForgeQueueUpdated);
}

void EquipmentDataHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}

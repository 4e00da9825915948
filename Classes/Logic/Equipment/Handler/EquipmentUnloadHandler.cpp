/*
 * Applies the hero's slots after a piece is taken off, leaving the owned pieces as they are.
 */
#include "Logic/Equipment/Handler/EquipmentUnloadHandler.h"

#include "Logic/Equipment/Handler/EquipmentAnswer.h"
#include "Logic/Notices.h"

using namespace equipment_answer;

void EquipmentUnloadHandler::onSuccess(const engine::ValueMap& params) {
    if (!hasHeroEquipment(params)) return;
    applyHeroEquipment(params);
    post(notice::kUiHeroInfoUpdated);
    // Only this event name tells the success from a put-on's.
    queueEventPair("ui_equipment_put_off_ok", params);
}

void EquipmentUnloadHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {
    post(notice::kUiHeroInfoError);
}

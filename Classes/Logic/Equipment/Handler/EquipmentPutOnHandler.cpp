/*
 * Applies the hero's slots and announces them, leaving the owned pieces as they are.
 */
#include "Logic/Equipment/Handler/EquipmentPutOnHandler.h"

#include "Logic/Equipment/Handler/EquipmentAnswer.h"
#include "Logic/Notices.h"

using namespace equipment_answer;

void EquipmentPutOnHandler::onSuccess(const engine::ValueMap& params) {
    // Without slots nothing is announced either, as no change was made.
    if (!hasHeroEquipment(params)) return;
    applyHeroEquipment(params);
    post(notice::kUiHeroInfoUpdated);
    queueEventPair("ui_equipment_put_on_ok", params);
}

void EquipmentPutOnHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {
    post(notice::kUiHeroInfoError);
}

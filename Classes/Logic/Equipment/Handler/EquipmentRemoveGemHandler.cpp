/*
 * Stores pieces and gems after a gem is taken out, and reports a spent item as an event of its
 * own.
 */
#include "Logic/Equipment/Handler/EquipmentRemoveGemHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Logic/Equipment/Handler/EquipmentAnswer.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/UserAnswerKeys.h"

using namespace equipment_answer;

void EquipmentRemoveGemHandler::onSuccess(const engine::ValueMap& params) {
    applyEquipment(params);
    applyGem(params);
    post(notice::kUiEquipmentRemoveGemOk);
    post(notice::kUiEquipmentDataUpdated);
    // The key's presence alone decides; the item's pair is queued ahead of the gem's, so it is
    // drained first.
    if (valuemap_contains_key(params, "item_id")) queueEventPair(user_answer::kUseItemOk, params);
    queueEventPair(notice::kUiEquipmentRemoveGemOk, params);
}

void EquipmentRemoveGemHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}

/*
 * Hands the kingdom event's member scores to the event store, then posts a bare notice. The key is
 * the alliance answer's, but the store method differs, so the two must not be swapped.
 */
#include "Logic/Event/Handler/GetKingdomEventAllianceDetailHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Event/EventDataManager.h"
#include "Logic/Notices.h"
#include "core/NotificationCenter.h"

namespace {
void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }
}  // namespace

void GetKingdomEventAllianceDetailHandler::onSuccess(const engine::ValueMap& params) {
    // Guards the at() below, which needs the key present.
    if (!isValueVector(params, "alliance_member_score")) return;
    if (EventDataManager* store = EventDataManager::getInstance())
        store->addKingdomEventMemberScores(params.at("alliance_member_score").asValueVector());
    post(notice::kUiKingdomEventAllianceDetailUpdated);
}

void GetKingdomEventAllianceDetailHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}

/*
 * Hands the member scores of an alliance event answer to the event store, then posts a bare
 * notice, so observers have to read the scores from the store.
 */
#include "Logic/Event/Handler/GetAllianceActivityEventDetailHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Event/EventDataManager.h"
#include "Logic/Notices.h"
#include "core/NotificationCenter.h"

namespace {
void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }
}  // namespace

void GetAllianceActivityEventDetailHandler::onSuccess(const engine::ValueMap& params) {
    // Tested first because at() and asValueVector() below need a list under the key.
    if (!isValueVector(params, "alliance_member_score")) return;
    if (EventDataManager* store = EventDataManager::getInstance())
        store->addEventMemberScores(params.at("alliance_member_score").asValueVector());
    post(notice::kUiGetAllianceActivityEventDetailOk);
}

void GetAllianceActivityEventDetailHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}

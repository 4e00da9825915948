/*
 * Refreshes both event sets in the store from one answer, then posts a single notice once both are
 * in place.
 */
#include "Logic/Event/Handler/GetEventInfoHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Event/EventDataManager.h"
#include "Logic/Notices.h"
#include "core/NotificationCenter.h"

namespace {
void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }
}  // namespace

void GetEventInfoHandler::onSuccess(const engine::ValueMap& params) {
    const engine::ValueVector none;
    if (EventDataManager* store = EventDataManager::getInstance()) {
        // No check ends the handler early as in the other event answers: one with neither list
        // empties both sets and still posts the notice.
        store->addEventInfoDatas(try_get_value_vector(params, "event_info", none));
        store->addComingEventInfoDatas(try_get_value_vector(params, "coming_event_info", none));
    }
    post(notice::kUiGetEventInfoOk);
}

void GetEventInfoHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}

/*
 * Files the history of one event kind in the event store before it posts a notice that carries
 * neither the kind nor the list.
 */
#include "Logic/Event/Handler/GetEventHistoryHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Event/EventDataManager.h"
#include "Logic/Notices.h"
#include "core/NotificationCenter.h"

namespace {
void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }
}  // namespace

void GetEventHistoryHandler::onSuccess(const engine::ValueMap& params) {
    // An answer without "type" stops here, so it is not filed under 0, the default below.
    if (!isValueVector(params, "list") || !valuemap_contains_key(params, "type")) return;
    if (EventDataManager* store = EventDataManager::getInstance())
        store->addEventHistoryDatas(try_get_int_value(params, "type", 0), params.at("list").asValueVector());
    post(notice::kUiGetEventHistoryOk);
}

void GetEventHistoryHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}

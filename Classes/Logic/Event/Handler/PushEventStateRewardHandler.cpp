/*
 * Updates the running events from a push, then posts the push itself, so observers find the store
 * already updated.
 */
#include "Logic/Event/Handler/PushEventStateRewardHandler.h"

#include "Constants/ValueMapUtils.h"
#include "Data/Event/EventDataManager.h"
#include "Logic/Notices.h"
#include "core/NotificationCenter.h"

void PushEventStateRewardHandler::onSuccess(const engine::ValueMap& params) {
    if (!isValueVector(params, "event_info")) return;
    if (EventDataManager* store = EventDataManager::getInstance())
        store->addEventInfoDatas(params.at("event_info").asValueVector());
    // The object is the handler's own parameter, lent for the post: observers copy what they keep
    // and must not write through the pointer, whose const is cast away.
    engine::NotificationCenter::getInstance().postNotification(notice::kUiReachEventStageReward,
                                                               const_cast<engine::ValueMap*>(&params));
}

void PushEventStateRewardHandler::onError(int /*status*/, const engine::ValueMap& /*params*/) {}

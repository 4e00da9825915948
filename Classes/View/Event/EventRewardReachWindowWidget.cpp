#include "View/Event/EventRewardReachWindowWidget.h"

#include "base/RefCounted.h"

EventRewardReachWindowWidget* EventRewardReachWindowWidget::create() { return engine::createAutoreleased<EventRewardReachWindowWidget>(); }

void EventRewardReachWindowWidget::showRewardReach(int eventType, int eventId, int score, int stage) {
    setPayload({{"event_type", eventType}, {"event_id", eventId}, {"my_score", score}, {"achieve_stage", stage}});
}

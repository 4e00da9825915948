/*
 * Opens the popups of score events in two ways: a reached stage arrives as a notification and its
 * window is filled from the notice's map, while the three reward windows are opened by direct
 * calls. Those three share openRewardInfoWindow, which creates, shows and places a window, and
 * each then fills it with its own content.
 */
#include "Controller/EventController.h"

#include <new>

#include "Constants/ValueMapUtils.h"
#include "Logic/Notices.h"
#include "core/ProcessInstance.h"
#include "Controller/WindowController.h"
#include "View/Event/EventRewardReachWindowWidget.h"
#include "View/Event/NewEventRewardInfoWindow.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"

namespace {

void showWindow(AbstractWindowWidget* window) {
    if (WindowController* windows = WindowController::getInstance()) windows->showWindow(window);
}
}  // namespace

EventController* EventController::getInstance() {
    return engine::process_instance::once<EventController>([] { return new (std::nothrow) EventController(); });
}

// The observer holds a raw this pointer, so it must not outlive this object.
EventController::~EventController() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool EventController::init() {
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onEventStateReached(object); }, notice::kUiReachEventStageReward);
    return true;
}

void EventController::onEventStateReached(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const auto& push = *object.map();
    // The window is filled before it is shown, so it does not appear without its values; a key
    // missing from the map counts as 0.
    EventRewardReachWindowWidget* window = EventRewardReachWindowWidget::create();
    if (window == nullptr) return;
    window->showRewardReach(try_get_int_value(push, "event_type", 0), try_get_int_value(push, "event_id", 0),
                            try_get_int_value(push, "my_score", 0), try_get_int_value(push, "achieve_stage", 0));
    showWindow(window);
}

NewEventRewardInfoWindow* EventController::openRewardInfoWindow() {
    NewEventRewardInfoWindow* window = NewEventRewardInfoWindow::create();
    showWindow(window);
    if (window == nullptr) return nullptr;
    const engine::ViewSize visible = engine::Director::getInstance().getVisibleSize();
    // The anchor is the middle of the top edge, so the window hangs down from its position: with a
    // visible size of 640 by 1000 that point is 320, 950.
    window->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    window->setPosition(visible.width * 0.5f, visible.height * 0.95f);
    return window;
}

void EventController::showAllRankRewardInfoWindow(int eventId) {
    // Null means that no window was made, so there is nothing to fill.
    if (NewEventRewardInfoWindow* window = openRewardInfoWindow()) window->showAllRankRewardInfoWindow(eventId);
}

void EventController::showRankRewardInfoWindow(int eventId, int band, int rank, const std::string& name) {
    if (NewEventRewardInfoWindow* window = openRewardInfoWindow()) {
        window->showRankRewardInfoWindow(eventId, band, rank, name);
    }
}

void EventController::showAllianceRankRewardInfoWindow(int eventId, int band, int rank, int score,
                                                       const std::string& name) {
    if (NewEventRewardInfoWindow* window = openRewardInfoWindow()) {
        window->showAllianceRankRewardInfoWindow(eventId, band, rank, score, name);
    }
}

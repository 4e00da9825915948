#pragma once
// The score events' popups that may open over any screen: the window of a
// reached stage (on "ui_reach_event_stage_reward", the parameters of the push
// "pesr"), and the reward information windows the event screens open (all
// rank rewards of an event, one rank band for players, one for alliances),
// hung centred just below the top of the visible screen. Every push or call
// opens a new window. GL thread only.

#include <string>

#include "base/RefCounted.h"
#include "core/Notice.h"

class NewEventRewardInfoWindow;

class EventController : public engine::RefCounted {
public:

    // Made once on first call (then init); null only when it could not be
    // allocated.
    static EventController* getInstance();

    ~EventController() override;
    EventController(const EventController&) = delete;
    EventController& operator=(const EventController&) = delete;

    bool init();
    // "my_score", "achieve_stage", "event_type", "event_id" (0 when absent).
    void onEventStateReached(const engine::Notice& object);
    void showAllRankRewardInfoWindow(int eventId);
    void showRankRewardInfoWindow(int eventId, int band, int rank, const std::string& name);
    void showAllianceRankRewardInfoWindow(int eventId, int band, int rank, int score, const std::string& name);

private:
    EventController() = default;
    // A new information window shown and hung from 95 % of the visible
    // height; null when none could be made.
    static NewEventRewardInfoWindow* openRewardInfoWindow();
};

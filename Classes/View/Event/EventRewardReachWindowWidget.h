#pragma once
// The window announcing that the player reached a stage of a score event.
// Drawn content comes with its screens: the window keeps what it was filled
// with and closes on a tap.

#include <string>

#include "View/Window/PayloadWindowWidget.h"

class EventRewardReachWindowWidget : public PayloadWindowWidget {
public:
    // Null when the window cannot be made.
    static EventRewardReachWindowWidget* create();
    void showRewardReach(int eventType, int eventId, int score, int stage);
};

#pragma once
// The reward information window of a score event: all rank rewards, or one rank band's rewards for players or for alliances.
// Drawn content comes with its screens: the window keeps what it was filled
// with and closes on a tap.

#include <string>

#include "View/Window/PayloadWindowWidget.h"

class NewEventRewardInfoWindow : public PayloadWindowWidget {
public:
    // Null when the window cannot be made.
    static NewEventRewardInfoWindow* create();
    // What the window shows: "all", "rank" or "alliance_rank" in "kind",
    // with the arguments in "values" in their order.
    void showAllRankRewardInfoWindow(int eventId);
    void showRankRewardInfoWindow(int eventId, int band, int rank, const std::string& name);
    void showAllianceRankRewardInfoWindow(int eventId, int band, int rank, int score, const std::string& name);
};

#pragma once
// The popup telling the player that a stage of a score event was reached:
// the event's name and icon, the stage, the three thresholds with a bar of
// the player's score and the reward items of that stage. "Button_down" opens
// the event list, "Button_close" closes it; other taps do nothing. It keeps
// what it was filled with.
//
// Made by create() (null when init fails); shown by the event controller on
// the window host. GL thread only.

#include "View/Window/PayloadWindowWidget.h"

class NewEventRewardScrollLayer;
namespace engine {
class Widget;
}

class EventRewardReachWindowWidget : public PayloadWindowWidget {
public:
    static constexpr const char* kLayout = "new/Popup_window_new_04_1";

    // Null when the window cannot be made.
    static EventRewardReachWindowWidget* create();
    bool init() override;
    bool onClickAndClose(engine::Touch* touch) override;
    bool onClickAndStay(engine::Touch* touch) override;

    void showRewardReach(int eventType, int eventId, int score, int stage);

    engine::Widget* getRoot() const { return root; }
    NewEventRewardScrollLayer* getList() const { return list; }

private:
    engine::Widget* root = nullptr;
    NewEventRewardScrollLayer* list = nullptr;
};

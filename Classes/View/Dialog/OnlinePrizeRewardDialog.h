#pragma once
// The online prize (main-scene tag 20030): while its time runs, a countdown
// to the prize's end that closes the dialog when it is over; once ready, the
// reward item with a claim button. A claim ("gopr") dims the button under a
// spinner and ends on its answer or its refusal, both of which close the
// dialog ("ui_menu_online_prize_updated"), or after 30 s, which lights the
// button again.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <cstdint>

#include "View/Dialog/PopupDialogLayer.h"
#include "View/SecondTicker.h"

namespace engine {
class Widget;
}

class OnlinePrizeRewardDialog : public PopupDialogLayer {
public:
    static constexpr const char* kLayout = "new/Popup_window_new_07_1";

    static OnlinePrizeRewardDialog* create();
    ~OnlinePrizeRewardDialog() override;
    // The main scene's dialog, made the current screen; null without a main scene.
    static OnlinePrizeRewardDialog* getPopupLayer();
    // Opens the countdown to endTime (server ms), or the claim.
    static void showWaiting(int64_t endTime);
    static void showReward();

    bool init() override;

    // What the dialog shows.
    enum WindowMode : int {
        WAITING = 1,  // the countdown to the prize
        REWARD = 2,   // the prize, ready to claim
    };

    void showWaitingWindow(int64_t endTime);
    // The countdown to the stored prize's end.
    void showWaitingWindow();
    void showRewardWindow();
    int getWindowMode() const { return windowMode; }
    int64_t getEndTime() const { return endTime; }

    void update(float dt) override;
    void onOnlinePrizeUpdated();

protected:
    OnlinePrizeRewardDialog() : PopupDialogLayer(kLayout, 0.55f) {}

    // The once-a-second refresh; it acts only while the countdown shows.
    virtual void updatePerSecond();
    void doClaimReward();
    bool onWindowClick(engine::Touch* touch) override;
    void closeLayer() override;

    int windowMode = WAITING;
    int64_t endTime = 0;
    engine::Widget* waitingPanel = nullptr;
    engine::Widget* claimButton = nullptr;
    // Starts full but must pass 1 s: the first frame with time refreshes.
    SecondTicker perSecond{SecondTicker::Rule::MoreThanOne};
};

#pragma once
// The online prize: its countdown, then its reward.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/SecondTicker.h"
#include "View/TouchChainNodeLayer.h"

class OnlinePrizeRewardDialog : public TouchChainNodeLayer {
public:
    static OnlinePrizeRewardDialog* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // What the dialog shows.
    enum WindowMode : int {
        WAITING = 1,  // the countdown to the prize
        REWARD = 2,   // the prize, ready to claim
    };

    void showWaitingWindow();
    void showRewardWindow();
    int getWindowMode() const { return windowMode; }

    void update(float dt) override;

protected:
    OnlinePrizeRewardDialog() = default;

    // The once-a-second refresh; it acts only while the countdown shows.
    virtual void updatePerSecond();

    int windowMode = WAITING;
    // Starts full but must pass 1 s: the first frame with time refreshes.
    SecondTicker perSecond{SecondTicker::Rule::MoreThanOne};
};

#pragma once
// The timed quests.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/SecondTicker.h"
#include "View/TouchChainMiddleLayer.h"

class TickTaskLayer : public TouchChainMiddleLayer {
public:
    static TickTaskLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void update(float dt) override;

protected:
    TickTaskLayer() = default;

    // The once-a-second refresh of the quests' remaining times.
    virtual void updatePerSecond();

    // Starts full: the first frame refreshes at once.
    SecondTicker perSecond{SecondTicker::Rule::AtLeastOne};
};

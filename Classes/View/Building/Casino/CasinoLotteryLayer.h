#pragma once
// The casino's lottery.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class CasinoLotteryLayer : public TouchChainMiddleLayer {
public:
    static CasinoLotteryLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The casino this screen plays; the opener calls it after the screen shows.
    void updateCasino(int casinoId);
    int getCasinoId() const { return casinoId; }
    // -1 until the first redraw, so the first one that finds data draws.
    int getLastChipCount() const { return lastChipCount; }

protected:
    CasinoLotteryLayer() = default;

    int casinoId = 0;
    int lastChipCount = -1;
};

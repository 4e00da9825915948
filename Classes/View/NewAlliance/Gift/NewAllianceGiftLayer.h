#pragma once
// The alliance gifts the player can open.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class NewAllianceGiftLayer : public TouchChainMiddleLayer {
public:
    static NewAllianceGiftLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The opener's refresh, run on every opening.
    void updateGift();

protected:
    NewAllianceGiftLayer() = default;
};

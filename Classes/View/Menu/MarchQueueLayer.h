#pragma once
// The list of the player's marches.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/ScrollLayer.h"

class MarchQueueLayer : public ScrollLayer {
public:
    static MarchQueueLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The opener's refresh, run on every opening.
    void updateMarchQueues();

protected:
    MarchQueueLayer() = default;
};

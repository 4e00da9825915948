#pragma once
// The city view of the main scene (tag, local z-order and touch-chain
// priority 2), a zoomable map. Its lots, buildings and camera come with the
// city view's own work; until then it has no map view and takes no tap.
//
// GL thread only.

#include "View/ZoomScrollLayer.h"

class VillageLayer : public ZoomScrollLayer {
public:
    static constexpr int kTag = 2;

    static VillageLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    VillageLayer();
};

#pragma once
// The city's weather over the city view (tag, local z-order and touch-chain
// priority 3). Its particles come with the city view's own work; until then
// it holds none and takes no tap.
//
// GL thread only.

#include "View/TouchChainNodeLayer.h"

class VillageParticleLayer : public TouchChainNodeLayer {
public:
    static constexpr int kTag = 3;

    static VillageParticleLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    VillageParticleLayer();
};

#pragma once
// The kingdom map of the main scene (tag, local z-order and touch-chain
// priority 5), a zoomable map. Its textures, pins and alliance members come
// with the kingdom map's own work; until then an update only marks the map
// shown.
//
// GL thread only.

#include "View/ZoomScrollLayer.h"

class KingdomMapLayer : public ZoomScrollLayer {
public:
    static constexpr int kTag = 5;

    static KingdomMapLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void updateKingdomMap();
    bool isMapShown() const { return mapShown; }

protected:
    KingdomMapLayer() = default;

private:
    bool mapShown = false;
};

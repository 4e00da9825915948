#pragma once
// The server map of the main scene (tag, local z-order and touch-chain
// priority 6), a zoomable map of the kingdoms. Its textures and kingdoms
// come with the server map's own work; until then an update only marks the
// map shown.
//
// GL thread only.

#include "View/ZoomScrollLayer.h"

class ServerMapLayer : public ZoomScrollLayer {
public:
    static constexpr int kTag = 6;

    static ServerMapLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void updateServerMap();
    bool isMapShown() const { return mapShown; }

protected:
    ServerMapLayer();

private:
    bool mapShown = false;
};

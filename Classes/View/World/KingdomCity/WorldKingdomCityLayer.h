#pragma once
// The information screen of one kingdom and its city.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class WorldKingdomCityLayer : public TouchChainMiddleLayer {
public:
    static WorldKingdomCityLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The kingdom to show; the screen keeps its server id.
    void updateInfo(int serverId);
    int getServerId() const { return serverId; }

protected:
    WorldKingdomCityLayer() = default;

    int serverId = 0;
};

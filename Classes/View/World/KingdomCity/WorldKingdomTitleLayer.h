#pragma once
// The titles a kingdom's king grants, and their holders.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "Controller/KingdomCityTitleInfo.h"
#include "View/TouchChainMiddleLayer.h"

class WorldKingdomTitleLayer : public TouchChainMiddleLayer {
public:
    static WorldKingdomTitleLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    const KingdomCityTitleInfo& getTitleInfo() const { return titleInfo; }

protected:
    WorldKingdomTitleLayer() = default;

    KingdomCityTitleInfo titleInfo;
};

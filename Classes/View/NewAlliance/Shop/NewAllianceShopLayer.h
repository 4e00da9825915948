#pragma once
// The alliance shop.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class NewAllianceShopLayer : public TouchChainMiddleLayer {
public:
    static NewAllianceShopLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The opener's refresh, run on every opening.
    void updateShop();

protected:
    NewAllianceShopLayer() = default;
};

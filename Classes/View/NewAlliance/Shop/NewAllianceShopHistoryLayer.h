#pragma once
// The history of the alliance shop.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class NewAllianceShopHistoryLayer : public TouchChainMiddleLayer {
public:
    static NewAllianceShopHistoryLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    NewAllianceShopHistoryLayer() = default;
};

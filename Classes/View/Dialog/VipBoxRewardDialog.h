#pragma once
// The reward of a VIP box.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainNodeLayer.h"

class VipBoxRewardDialog : public TouchChainNodeLayer {
public:
    static VipBoxRewardDialog* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    VipBoxRewardDialog() = default;
};

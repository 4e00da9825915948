#pragma once
// The online prize's registration.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainNodeLayer.h"

class OnlinePrizeRegisterDialog : public TouchChainNodeLayer {
public:
    static OnlinePrizeRegisterDialog* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    OnlinePrizeRegisterDialog() = default;
};

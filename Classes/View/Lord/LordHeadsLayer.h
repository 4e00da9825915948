#pragma once
// The picker of the lord's portrait.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <functional>

#include "View/TouchChainMiddleLayer.h"

class LordHeadsLayer : public TouchChainMiddleLayer {
public:
    static LordHeadsLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Run before the portrait change request; does nothing until the item list sets it.
    std::function<void()> onChangeLordHead = [] {};

protected:
    LordHeadsLayer() = default;
};

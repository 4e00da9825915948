#pragma once
// The confirmation of a new alliance's name, tag and flag.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/ScrollLayer.h"

class NewAllianceFlagConfirmLayer : public ScrollLayer {
public:
    static NewAllianceFlagConfirmLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    NewAllianceFlagConfirmLayer() = default;
};

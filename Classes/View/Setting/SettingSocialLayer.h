#pragma once
// The social links.
// Its constructor sets its whole initial state: create does not clear the
// storage first.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class SettingSocialLayer : public TouchChainMiddleLayer {
public:
    static SettingSocialLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    SettingSocialLayer();
};

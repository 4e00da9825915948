#pragma once
// The help pages.
// Its constructor sets its whole initial state: create does not clear the
// storage first.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class SettingHelpLayer : public TouchChainMiddleLayer {
public:
    static SettingHelpLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    SettingHelpLayer();
};

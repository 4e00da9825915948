#pragma once
// The switch between production and test servers.
// Its constructor sets its whole initial state: create does not clear the
// storage first.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class SettingChangeServerLayer : public TouchChainMiddleLayer {
public:
    static SettingChangeServerLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    SettingChangeServerLayer();
};

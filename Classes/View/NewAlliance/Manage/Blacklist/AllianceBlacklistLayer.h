#pragma once
// The players the alliance has blocked.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class AllianceBlacklistLayer : public TouchChainMiddleLayer {
public:
    static AllianceBlacklistLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The opener's refresh: the tab of blocked players.
    void showUserBlacklist();

protected:
    AllianceBlacklistLayer() = default;
};

#pragma once
// The search for players to block.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class AllianceBlacklistSearchLayer : public TouchChainMiddleLayer {
public:
    static AllianceBlacklistSearchLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The opener's refresh: the player search.
    void showUserList();

protected:
    AllianceBlacklistSearchLayer() = default;
};

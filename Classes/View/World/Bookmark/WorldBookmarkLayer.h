#pragma once
// The list of the player's world-map bookmarks.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class WorldBookmarkLayer : public TouchChainMiddleLayer {
public:
    static WorldBookmarkLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    WorldBookmarkLayer() = default;
};

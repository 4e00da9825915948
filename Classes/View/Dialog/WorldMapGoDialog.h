#pragma once
// The go-to-coordinates dialog of the world map.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainNodeLayer.h"

class WorldMapGoDialog : public TouchChainNodeLayer {
public:
    static WorldMapGoDialog* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

protected:
    WorldMapGoDialog() = default;
};

#pragma once
// The diamond highlight of a world tile ("shaders/worldTileHighLight.vsh" and ".fsh").
// GL thread only; no lock.

#include "View/ShaderEffect.h"

class WorldTileHighLightEffect : public ShaderEffect {
public:
    // Autoreleased; null when it cannot be made.
    static WorldTileHighLightEffect* create();

    // Builds the program; true even when a shader file could not be read.
    bool init();

protected:
    WorldTileHighLightEffect() = default;
};

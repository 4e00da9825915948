#pragma once
// The red pulse of an enemy kingdom on the server map ("shaders/redHighlight.fsh").
// GL thread only; no lock.

#include "View/ShaderEffect.h"

class ServerMapRedEffect : public ShaderEffect {
public:
    // Autoreleased; null when it cannot be made.
    static ServerMapRedEffect* create();

    // Builds the program; true even when a shader file could not be read.
    bool init();

protected:
    ServerMapRedEffect() = default;
};

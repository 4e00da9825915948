#pragma once
// The brief light of a tapped building ("shaders/shadeHighlight.fsh").
// GL thread only; no lock.

#include "View/ShaderEffect.h"

class ShaderEffectShadeHighlight : public ShaderEffect {
public:
    // Autoreleased; null when it cannot be made.
    static ShaderEffectShadeHighlight* create();

    // Builds the program; true even when a shader file could not be read.
    bool init();

protected:
    ShaderEffectShadeHighlight() = default;
};

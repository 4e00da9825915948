#pragma once
// A tapped building's sprite, drawn with the brief light.
// GL thread only; no lock.

#include "View/ShaderEffectShadeHighlight.h"
#include "View/SingleEffectSprite.h"

class ShaderShadeHighLight : public SingleEffectSprite<ShaderShadeHighLight, ShaderEffectShadeHighlight> {
public:
    ShaderShadeHighLight() = default;
};

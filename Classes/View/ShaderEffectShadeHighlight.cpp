#include "View/ShaderEffectShadeHighlight.h"

#include <new>

#include "View/ShaderAutorelease.h"

ShaderEffectShadeHighlight* ShaderEffectShadeHighlight::create() { return initAutoreleased(new (std::nothrow) ShaderEffectShadeHighlight()); }

bool ShaderEffectShadeHighlight::init() {
    initGLProgramState("shaders/shadeHighlight.fsh");
    return true;
}

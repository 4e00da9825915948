/*
 * Makes an effect from one fragment shader; a failed build still gives an object, with a null
 * program state.
 */
#include "View/ShaderEffectShadeHighlight.h"

#include <new>

#include "base/RefCounted.h"

ShaderEffectShadeHighlight* ShaderEffectShadeHighlight::create() { return engine::initAutoreleased(new (std::nothrow) ShaderEffectShadeHighlight()); }

bool ShaderEffectShadeHighlight::init() {
    initGLProgramState("shaders/shadeHighlight.fsh");
    return true;
}

#include "View/ShaderEffectShadeHighlight.h"

#include <new>

ShaderEffectShadeHighlight* ShaderEffectShadeHighlight::create() {
    auto* effect = new (std::nothrow) ShaderEffectShadeHighlight();
    if (effect == nullptr) return nullptr;
    if (!effect->init()) {
        delete effect;
        return nullptr;
    }
    effect->autorelease();
    return effect;
}

bool ShaderEffectShadeHighlight::init() {
    initGLProgramState("shaders/shadeHighlight.fsh");
    return true;
}

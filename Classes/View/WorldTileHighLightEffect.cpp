#include "View/WorldTileHighLightEffect.h"

#include <new>

WorldTileHighLightEffect* WorldTileHighLightEffect::create() {
    auto* effect = new (std::nothrow) WorldTileHighLightEffect();
    if (effect == nullptr) return nullptr;
    if (!effect->init()) {
        delete effect;
        return nullptr;
    }
    effect->autorelease();
    return effect;
}

bool WorldTileHighLightEffect::init() {
    initGLProgramState("shaders/worldTileHighLight.vsh", "shaders/worldTileHighLight.fsh");
    return true;
}

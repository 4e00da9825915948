#include "View/WorldTileHighLightEffect.h"

#include <new>

#include "View/ShaderAutorelease.h"

WorldTileHighLightEffect* WorldTileHighLightEffect::create() { return initAutoreleased(new (std::nothrow) WorldTileHighLightEffect()); }

bool WorldTileHighLightEffect::init() {
    initGLProgramState("shaders/worldTileHighLight.vsh", "shaders/worldTileHighLight.fsh");
    return true;
}

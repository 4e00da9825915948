/*
 * Binds a fixed pair of shaders to the effect; a failed allocation arrives as null, not as an
 * exception.
 */
#include "View/WorldTileHighLightEffect.h"

#include <new>

#include "base/RefCounted.h"

WorldTileHighLightEffect* WorldTileHighLightEffect::create() { return engine::initAutoreleased(new (std::nothrow) WorldTileHighLightEffect()); }

bool WorldTileHighLightEffect::init() {
    initGLProgramState("shaders/worldTileHighLight.vsh", "shaders/worldTileHighLight.fsh");
    return true;
}

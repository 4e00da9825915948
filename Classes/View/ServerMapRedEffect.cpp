#include "View/ServerMapRedEffect.h"

#include <new>

#include "View/ShaderAutorelease.h"

ServerMapRedEffect* ServerMapRedEffect::create() { return initAutoreleased(new (std::nothrow) ServerMapRedEffect()); }

bool ServerMapRedEffect::init() {
    initGLProgramState("shaders/redHighlight.fsh");
    return true;
}

#include "View/ServerMapRedEffect.h"

#include <new>

ServerMapRedEffect* ServerMapRedEffect::create() {
    auto* effect = new (std::nothrow) ServerMapRedEffect();
    if (effect == nullptr) return nullptr;
    if (!effect->init()) {
        delete effect;
        return nullptr;
    }
    effect->autorelease();
    return effect;
}

bool ServerMapRedEffect::init() {
    initGLProgramState("shaders/redHighlight.fsh");
    return true;
}

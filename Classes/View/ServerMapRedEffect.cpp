/*
 * Creation runs init, which builds the program from one shader file and does not check the
 * outcome.
 */
#include "View/ServerMapRedEffect.h"

#include <new>

#include "base/RefCounted.h"

ServerMapRedEffect* ServerMapRedEffect::create() { return engine::initAutoreleased(new (std::nothrow) ServerMapRedEffect()); }

bool ServerMapRedEffect::init() {
    initGLProgramState("shaders/redHighlight.fsh");
    return true;
}

#include "View/Account/ModifyEmailLayer.h"

#include "View/ScreenCreate.h"

ModifyEmailLayer* ModifyEmailLayer::create() {
    return screen_create::zeroFilled<ModifyEmailLayer>([](void* storage) { return new (storage) ModifyEmailLayer(); });
}

bool ModifyEmailLayer::init() { return TouchChainMiddleLayer::init(); }

bool ModifyEmailLayer::onClick(engine::Touch* /*touch*/) { return false; }

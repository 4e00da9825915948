#include "View/Account/JUXAccountLayer.h"

#include "View/ScreenCreate.h"

JUXAccountLayer* JUXAccountLayer::create() {
    return screen_create::zeroFilled<JUXAccountLayer>([](void* storage) { return new (storage) JUXAccountLayer(); });
}

bool JUXAccountLayer::init() { return ScrollLayer::init(); }

bool JUXAccountLayer::onClick(engine::Touch* /*touch*/) { return false; }

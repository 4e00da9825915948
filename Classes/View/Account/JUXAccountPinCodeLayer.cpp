#include "View/Account/JUXAccountPinCodeLayer.h"

#include "View/ScreenCreate.h"

JUXAccountPinCodeLayer* JUXAccountPinCodeLayer::create() {
    return screen_create::zeroFilled<JUXAccountPinCodeLayer>(
        [](void* storage) { return new (storage) JUXAccountPinCodeLayer(); });
}

bool JUXAccountPinCodeLayer::init() { return TouchChainMiddleLayer::init(); }

bool JUXAccountPinCodeLayer::onClick(engine::Touch* /*touch*/) { return false; }

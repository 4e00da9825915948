#include "View/Vip/VipItemLayer.h"

#include "View/ScreenCreate.h"

VipItemLayer* VipItemLayer::create() {
    return screen_create::zeroFilled<VipItemLayer>([](void* storage) { return new (storage) VipItemLayer(); });
}

bool VipItemLayer::init() { return TouchChainMiddleLayer::init(); }

bool VipItemLayer::onClick(engine::Touch* /*touch*/) { return false; }

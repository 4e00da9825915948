#include "View/Vip/VipLayer.h"

#include "View/ScreenCreate.h"

VipLayer* VipLayer::create() {
    return screen_create::zeroFilled<VipLayer>([](void* storage) { return new (storage) VipLayer(); });
}

bool VipLayer::init() { return TouchChainMiddleLayer::init(); }

bool VipLayer::onClick(engine::Touch* /*touch*/) { return false; }

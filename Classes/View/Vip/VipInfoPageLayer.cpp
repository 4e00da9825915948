#include "View/Vip/VipInfoPageLayer.h"

#include "View/ScreenCreate.h"

VipInfoPageLayer* VipInfoPageLayer::create() {
    return screen_create::zeroFilled<VipInfoPageLayer>([](void* storage) { return new (storage) VipInfoPageLayer(); });
}

bool VipInfoPageLayer::init() { return TouchChainMiddleLayer::init(); }

bool VipInfoPageLayer::onClick(engine::Touch* /*touch*/) { return false; }

#include "View/Recharge/RechargeLayer.h"

#include "View/ScreenCreate.h"

RechargeLayer* RechargeLayer::create() {
    return screen_create::zeroFilled<RechargeLayer>([](void* storage) { return new (storage) RechargeLayer(); });
}

bool RechargeLayer::init() { return TouchChainMiddleLayer::init(); }

bool RechargeLayer::onClick(engine::Touch* /*touch*/) { return false; }

void RechargeLayer::updateRechargeList() {}

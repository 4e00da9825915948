#include "View/Building/NewIronSmith/CombineLayer.h"

#include "View/ScreenCreate.h"

CombineLayer* CombineLayer::create() {
    return screen_create::zeroFilled<CombineLayer>([](void* storage) { return new (storage) CombineLayer(); });
}

bool CombineLayer::init() { return TouchChainMiddleLayer::init(); }

bool CombineLayer::onClick(engine::Touch* /*touch*/) { return false; }

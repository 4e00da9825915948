#include "View/Building/Grave/GraveLayer.h"

#include "View/ScreenCreate.h"

GraveLayer* GraveLayer::create() {
    return screen_create::zeroFilled<GraveLayer>([](void* storage) { return new (storage) GraveLayer(); });
}

bool GraveLayer::init() { return TouchChainMiddleLayer::init(); }

bool GraveLayer::onClick(engine::Touch* /*touch*/) { return false; }

#include "View/Lord/LordBoostsLayer.h"

#include "View/ScreenCreate.h"

LordBoostsLayer* LordBoostsLayer::create() {
    return screen_create::zeroFilled<LordBoostsLayer>([](void* storage) { return new (storage) LordBoostsLayer(); });
}

bool LordBoostsLayer::init() { return TouchChainMiddleLayer::init(); }

bool LordBoostsLayer::onClick(engine::Touch* /*touch*/) { return false; }

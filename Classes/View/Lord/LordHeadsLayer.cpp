#include "View/Lord/LordHeadsLayer.h"

#include "View/ScreenCreate.h"

LordHeadsLayer* LordHeadsLayer::create() {
    return screen_create::zeroFilled<LordHeadsLayer>([](void* storage) { return new (storage) LordHeadsLayer(); });
}

bool LordHeadsLayer::init() { return TouchChainMiddleLayer::init(); }

bool LordHeadsLayer::onClick(engine::Touch* /*touch*/) { return false; }

#include "View/Lord/Hero/HeroHeadsLayer.h"

#include "Constants/ui/widget_util.h"
#include "View/ScreenCreate.h"

HeroHeadsLayer* HeroHeadsLayer::create() {
    return screen_create::zeroFilled<HeroHeadsLayer>([](void* storage) { return new (storage) HeroHeadsLayer(); });
}

bool HeroHeadsLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addScreenBackground(this, rootWidget, kLayout, visibleSize);
    return true;
}

bool HeroHeadsLayer::onClick(engine::Touch* /*touch*/) { return false; }

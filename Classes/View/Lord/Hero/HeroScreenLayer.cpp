#include "View/Lord/Hero/HeroScreenLayer.h"

#include "Constants/ui/widget_util.h"
#include "View/ScreenCreate.h"

bool HeroScreenLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addScreenBackground(this, rootWidget, kLayout, visibleSize);
    return true;
}

bool HeroScreenLayer::onClick(engine::Touch* /*touch*/) { return false; }

HeroInfoLayer* HeroInfoLayer::create() {
    return screen_create::zeroFilled<HeroInfoLayer>([](void* storage) { return new (storage) HeroInfoLayer(); });
}

CapturedHeroInfoLayer* CapturedHeroInfoLayer::create() {
    return screen_create::zeroFilled<CapturedHeroInfoLayer>(
        [](void* storage) { return new (storage) CapturedHeroInfoLayer(); });
}

DeathHeroInfoLayer* DeathHeroInfoLayer::create() {
    return screen_create::zeroFilled<DeathHeroInfoLayer>(
        [](void* storage) { return new (storage) DeathHeroInfoLayer(); });
}

#include "View/Main/VillageParticleLayer.h"

#include <new>

#include "base/RefCounted.h"

VillageParticleLayer* VillageParticleLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) VillageParticleLayer());
}

VillageParticleLayer::VillageParticleLayer() = default;

bool VillageParticleLayer::init() {
    if (!TouchChainNodeLayer::init()) return false;
    setContentSize(visibleSize);
    return true;
}

bool VillageParticleLayer::onClick(engine::Touch*) { return false; }

#include "View/Main/VillageLayer.h"

#include <new>

#include "base/RefCounted.h"

VillageLayer* VillageLayer::create() { return engine::initAutoreleased(new (std::nothrow) VillageLayer()); }

VillageLayer::VillageLayer() = default;

bool VillageLayer::init() {
    if (!ZoomScrollLayer::init()) return false;
    setContentSize(engine::Size(viewWidth, viewHeight));
    return true;
}

bool VillageLayer::onClick(engine::Touch*) { return false; }

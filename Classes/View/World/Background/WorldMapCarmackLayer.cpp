#include "View/World/Background/WorldMapCarmackLayer.h"

#include <new>

#include "base/RefCounted.h"

WorldMapCarmackLayer* WorldMapCarmackLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldMapCarmackLayer());
}

bool WorldMapCarmackLayer::screenCenterMoveTo(const WorldPoint&, bool) { return false; }

bool WorldMapCarmackLayer::isRequesting() const { return false; }

void WorldMapCarmackLayer::subscribeMapAreas() {}

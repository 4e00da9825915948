#include "View/World/Layers/WorldMapDataAreaLayer.h"

#include <new>

#include "base/RefCounted.h"

WorldMapDataAreaLayer* WorldMapDataAreaLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldMapDataAreaLayer());
}

bool WorldMapDataAreaLayer::screenCenterMoveTo(const WorldPoint&) { return false; }

bool WorldMapDataAreaLayer::hasUpdateTask() const { return false; }

bool WorldMapDataAreaLayer::updateTask() { return false; }

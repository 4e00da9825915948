#include "View/World/Background/WorldMapBackgroundLayer.h"

#include <new>

#include "base/RefCounted.h"

WorldMapBackgroundLayer* WorldMapBackgroundLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldMapBackgroundLayer());
}

// The tiles' taps come with the world map view.
bool WorldMapBackgroundLayer::onClick(engine::Touch*) { return false; }

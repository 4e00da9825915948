#include "View/World/WorldMapLayer.h"

#include <new>

#include "base/RefCounted.h"

WorldMapLayer* WorldMapLayer::create() { return engine::initAutoreleased(new (std::nothrow) WorldMapLayer()); }

WorldMapLayer::WorldMapLayer() = default;

bool WorldMapLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    setContentSize(visibleSize);
    return true;
}

bool WorldMapLayer::onClick(engine::Touch*) { return false; }

void WorldMapLayer::updateWorldMap() {}

void WorldMapLayer::goTo(const WorldPoint& point, bool) {
    target = point;
    targetSet = true;
}

// The tutorial window, the normal and the full-screen view need the
// background layer, which the world map does not build yet.
void WorldMapLayer::showTutorialWindow() {}
void WorldMapLayer::showNormalScreen() {}
void WorldMapLayer::showAllScreen() {}

#include "View/World/Window/WorldTroopWindowScrollLayer.h"

#include "base/RefCounted.h"

WorldTroopWindowScrollLayer* WorldTroopWindowScrollLayer::create() {
    return engine::createAutoreleased<WorldTroopWindowScrollLayer>();
}

bool WorldTroopWindowScrollLayer::init() {
    if (!ScrollLayer::init()) return false;
    return true;
}

// The rows come with the world map data and the march records.
void WorldTroopWindowScrollLayer::showTroop(MarchQueue& march) {}

void WorldTroopWindowScrollLayer::showTroop(TileData& tile) {}

bool WorldTroopWindowScrollLayer::onClick(engine::Touch* touch) { return false; }

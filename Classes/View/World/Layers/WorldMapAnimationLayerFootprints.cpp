// The marches' footprint trails on the world map: which marches get one, full
// or sliced, in the relation colours, removed with their march.
#include "View/World/Layers/WorldMapAnimationLayer.h"

void WorldMapAnimationLayer::showFootprint(MarchQueue&, MapAnimationType) {}

void WorldMapAnimationLayer::updateFootprint() {}

void WorldMapAnimationLayer::refreshFootprint() {}

void WorldMapAnimationLayer::onWorldShowFullFootprint(const engine::ValueMap*) {}

void WorldMapAnimationLayer::onWorldHideFullFootprint(const engine::ValueMap*) {}

// Monsters on the map: their animation node, information panel and texts.
#include "Data/World/TileData.h"
#include "View/World/Layers/WorldMapDataAreaLayer.h"

bool WorldMapDataAreaLayer::canShowMonster(TileData& data) {
    return data.getType() == TileData::Monster && data.getMonsterHealth() > 0;
}

void WorldMapDataAreaLayer::doUpdateMonsterSpriteAndWidget(TileData&, bool) {}

void WorldMapDataAreaLayer::updatePerSecond(float) {}

void WorldMapDataAreaLayer::onMonsterWillPlayAttack(void*) {}

void WorldMapDataAreaLayer::onMonsterWillPlayDead(void*) {}

void WorldMapDataAreaLayer::onMonsterWillPlayIdle(void*) {}

void WorldMapDataAreaLayer::onMonsterDidPlayAttack(void*) {}

void WorldMapDataAreaLayer::onMonsterDidPlayDead(void*) {}

void WorldMapDataAreaLayer::onMonsterResourceUpdated(void*) {}

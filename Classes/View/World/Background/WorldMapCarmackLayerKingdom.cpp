// Kingdom borders and the kingdom city of the ring.
#include "2d/Sprite.h"
#include "View/World/Background/WorldMapCarmackAreaLayer.h"
#include "View/World/Background/WorldMapCarmackLayer.h"
#include "View/World/MapViewArea.h"

void WorldMapCarmackLayer::showBorders() {}

void WorldMapCarmackLayer::showKingdomCity() {}

void WorldMapCarmackLayer::updateKingdomCityShield() {}

void WorldMapCarmackLayer::updateKingdomCityStatus() {}

void WorldMapCarmackLayer::updateKingdomCityAllianceFlag() {}

void WorldMapCarmackLayer::showKingdomCityClicked(int x, int y, int serverId) {
    if (_kingdomCityNode == nullptr || _kingdomCityNode->getParent() == nullptr || _kingdomCitySprite == nullptr) return;
    engine::Sprite* flash = engine::Sprite::createWithSpriteFrameName(WorldMapCarmackAreaLayer::kFlashFrame);
    if (flash == nullptr) {
        WorldMapCarmackAreaLayer::postTile(WorldMapCarmackAreaLayer::kShowTileWindow, x, y, serverId);
        return;
    }
    flash->setScale(3.0f);
    flash->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    flash->setPosition(MapViewArea::getViewPos(WorldPoint{256, 512, _screenCenter.z}));
    _kingdomCityNode->getParent()->addChild(flash, _kingdomCitySprite->getLocalZOrder());
    WorldMapCarmackAreaLayer::flashThenShowWindow(flash, x, y, serverId);
}

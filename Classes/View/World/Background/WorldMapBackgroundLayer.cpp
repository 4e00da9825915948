#include "View/World/Background/WorldMapBackgroundLayer.h"

#include <new>

#include "Data/GameUser.h"
#include "Data/Village.h"
#include "base/RefCounted.h"

WorldMapBackgroundLayer* WorldMapBackgroundLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldMapBackgroundLayer());
}

// The tiles' taps come with the world map view.
bool WorldMapBackgroundLayer::onClick(engine::Touch*) { return false; }

void WorldMapBackgroundLayer::goTo(const WorldPoint& tile, bool, bool) { centre_ = tile; }

void WorldMapBackgroundLayer::goToHome(bool animated) {
    const std::shared_ptr<Village> village = GameUser::getInstance()->getVillage();
    if (!village) return;
    goTo(WorldPoint{static_cast<float>(village->getX()), static_cast<float>(village->getY()),
                    static_cast<float>(GameUser::getInstance()->getWorldServerId())},
         animated, false);
}

void WorldMapBackgroundLayer::showAllScreen() {}
void WorldMapBackgroundLayer::showNormalScreen() {}

bool WorldMapBackgroundLayer::isHomeShowing() {
    const std::shared_ptr<Village> village = GameUser::getInstance()->getVillage();
    return village && static_cast<int>(centre_.x) == village->getX() && static_cast<int>(centre_.y) == village->getY() &&
           static_cast<int>(centre_.z) == GameUser::getInstance()->getWorldServerId();
}

WorldPoint WorldMapBackgroundLayer::getScreenCenterCoordinate() { return centre_; }
engine::Vec2 WorldMapBackgroundLayer::getScreenCenterPos() { return engine::Vec2(); }
engine::Vec2 WorldMapBackgroundLayer::getShowTileCenterPos() { return engine::Vec2(centre_.x, centre_.y); }
void WorldMapBackgroundLayer::showMoveCity(const WorldPoint&, const WorldPoint& to) { goTo(to, false, true); }
bool WorldMapBackgroundLayer::showMapAreas(bool) { return false; }
bool WorldMapBackgroundLayer::showMapDatas() { return false; }
bool WorldMapBackgroundLayer::showMapAnimations() { return false; }

// Battles, fire and smoke over attacked cities and the move-city effect on
// the world map.
#include "View/World/Layers/WorldMapAnimationLayer.h"

void WorldMapAnimationLayer::initFireAnimationTasks() {}

void WorldMapAnimationLayer::initSmokeAnimationTasks() {}

void WorldMapAnimationLayer::showFireAnimation(int64_t) {}

void WorldMapAnimationLayer::showSmokeAnimation(int64_t) {}

void WorldMapAnimationLayer::updateFire() {}

void WorldMapAnimationLayer::updateSmoke() {}

void WorldMapAnimationLayer::updateCityMove() {}

void WorldMapAnimationLayer::onOtherMoveCityUpdated(const engine::ValueMap*) {}

void WorldMapAnimationLayer::onBattleAnimationPushed(const engine::ValueMap*) {}

void WorldMapAnimationLayer::onAttackCityAnimationRemoved(const engine::ValueMap*) {}

void WorldMapAnimationLayer::onAttackMonsterAnimationRemoved(const engine::ValueMap*) {}

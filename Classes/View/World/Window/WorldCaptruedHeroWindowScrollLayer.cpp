#include "View/World/Window/WorldCaptruedHeroWindowScrollLayer.h"

#include "2d/Node.h"
#include "base/RefCounted.h"

WorldCaptruedHeroWindowScrollLayer* WorldCaptruedHeroWindowScrollLayer::create() {
    return engine::createAutoreleased<WorldCaptruedHeroWindowScrollLayer>();
}

bool WorldCaptruedHeroWindowScrollLayer::init() {
    if (!ScrollLayer::init()) return false;
    scheduleUpdate();
    return true;
}

// The captive heroes come with the world tile popups.
void WorldCaptruedHeroWindowScrollLayer::showHeroList(int serverId, const std::string& occupant) {}

bool WorldCaptruedHeroWindowScrollLayer::onClick(engine::Touch* touch) { return false; }

void WorldCaptruedHeroWindowScrollLayer::update(float dt) {
    if (!turning_ || turningNode_ == nullptr) return;
    turningNode_->setRotation(turningNode_->getRotation() + kTurnDegreesPerSecond * dt);
}

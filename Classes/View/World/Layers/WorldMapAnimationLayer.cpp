#include "View/World/Layers/WorldMapAnimationLayer.h"

#include <new>

#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "base/RefCounted.h"

WorldMapAnimationLayer* WorldMapAnimationLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldMapAnimationLayer());
}

bool WorldMapAnimationLayer::screenCenterMoveTo(const WorldPoint&) { return false; }

bool WorldMapAnimationLayer::hasUpdateTask() const { return false; }

bool WorldMapAnimationLayer::updateTask() { return false; }

void WorldMapAnimationLayer::forceShowMyAnimation(int queueId) {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr || !user->getMarchQueue(queueId)) return;
    forced_.insert(queueId);
}

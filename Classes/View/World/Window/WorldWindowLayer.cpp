#include "View/World/Window/WorldWindowLayer.h"

#include <new>

#include "Controller/WorldController.h"
#include "Data/World/MarchQueue.h"
#include "base/Log.h"
#include "base/RefCounted.h"

WorldWindowLayer* WorldWindowLayer::create() { return engine::initAutoreleased(new (std::nothrow) WorldWindowLayer()); }

WorldWindowLayer::WorldWindowLayer() = default;

WorldWindowLayer::~WorldWindowLayer() {
    WorldController* world = WorldController::getInstance();
    if (world != nullptr && world->getWorldWindowLayer() == this) world->setWindowLayer(nullptr);
}

// The world controller opens its windows in the latest host.
bool WorldWindowLayer::init() {
    if (!TouchChainNodeLayer::init()) return false;
    if (WorldController* world = WorldController::getInstance()) world->setWindowLayer(this);
    return true;
}

bool WorldWindowLayer::onClick(engine::Touch*) { return false; }

void WorldWindowLayer::showMarchWindow(int queueId) {
    engine::Log::info("WorldWindowLayer march window %d", queueId);
    shownMarchId_ = queueId;
}

void WorldWindowLayer::showMarchWindow(const MarchQueue& march) { showMarchWindow(march.getId()); }

void WorldWindowLayer::hideAllWindows() { shownMarchId_ = 0; }

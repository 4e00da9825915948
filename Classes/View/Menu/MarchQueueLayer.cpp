#include "View/Menu/MarchQueueLayer.h"

#include "View/ScreenCreate.h"

MarchQueueLayer* MarchQueueLayer::create() {
    return screen_create::zeroFilled<MarchQueueLayer>([](void* storage) { return new (storage) MarchQueueLayer(); });
}

bool MarchQueueLayer::init() { return ScrollLayer::init(); }

bool MarchQueueLayer::onClick(engine::Touch* /*touch*/) { return false; }

void MarchQueueLayer::updateMarchQueues() {}

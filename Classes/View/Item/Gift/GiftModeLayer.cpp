#include "View/Item/Gift/GiftModeLayer.h"

#include "View/ScreenCreate.h"

GiftModeLayer* GiftModeLayer::create() {
    return screen_create::zeroFilled<GiftModeLayer>([](void* storage) { return new (storage) GiftModeLayer(); });
}

bool GiftModeLayer::init() { return TouchChainMiddleLayer::init(); }

bool GiftModeLayer::onClick(engine::Touch* /*touch*/) { return false; }

void GiftModeLayer::updateGiftMode(const std::string& id, const std::string& name) {
    receiverId = id;
    receiverName = name;
}

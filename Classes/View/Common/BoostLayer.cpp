#include "View/Common/BoostLayer.h"

#include "Data/Queue/IQueue.h"
#include "View/ScreenCreate.h"

BoostLayer* BoostLayer::create() {
    return screen_create::zeroFilled<BoostLayer>([](void* storage) { return new (storage) BoostLayer(); });
}

bool BoostLayer::init() { return TouchChainMiddleLayer::init(); }

bool BoostLayer::onClick(engine::Touch* /*touch*/) { return false; }

void BoostLayer::updateBoostLayer(std::shared_ptr<IQueue> shown, int type, const std::string& title, bool open) {
    queue = std::move(shown);
    queueType = type;
    titleKey = title;
    keepOpen = open;
}

#include "View/Item/Special/RemoveGemLayer.h"

#include "View/ScreenCreate.h"

RemoveGemLayer* RemoveGemLayer::create() {
    return screen_create::zeroFilled<RemoveGemLayer>([](void* storage) { return new (storage) RemoveGemLayer(); });
}

bool RemoveGemLayer::init() { return TouchChainMiddleLayer::init(); }

bool RemoveGemLayer::onClick(engine::Touch* /*touch*/) { return false; }

void RemoveGemLayer::updateItems(int equipment, int position, int gem) {
    equipmentId = equipment;
    gemPosition = position;
    gemId = gem;
}

#include "View/World/KingdomCity/WorldKingdomTitleLayer.h"

#include "View/ScreenCreate.h"

WorldKingdomTitleLayer* WorldKingdomTitleLayer::create() {
    return screen_create::zeroFilled<WorldKingdomTitleLayer>(
        [](void* storage) { return new (storage) WorldKingdomTitleLayer(); });
}

bool WorldKingdomTitleLayer::init() { return TouchChainMiddleLayer::init(); }

bool WorldKingdomTitleLayer::onClick(engine::Touch* /*touch*/) { return false; }

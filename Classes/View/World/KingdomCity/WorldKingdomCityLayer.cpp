#include "View/World/KingdomCity/WorldKingdomCityLayer.h"

#include "View/ScreenCreate.h"

WorldKingdomCityLayer* WorldKingdomCityLayer::create() {
    return screen_create::zeroFilled<WorldKingdomCityLayer>(
        [](void* storage) { return new (storage) WorldKingdomCityLayer(); });
}

bool WorldKingdomCityLayer::init() { return TouchChainMiddleLayer::init(); }

bool WorldKingdomCityLayer::onClick(engine::Touch* /*touch*/) { return false; }

void WorldKingdomCityLayer::updateInfo(int id) { serverId = id; }

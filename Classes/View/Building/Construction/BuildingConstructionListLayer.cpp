#include "View/Building/Construction/BuildingConstructionListLayer.h"

#include "View/ScreenCreate.h"

BuildingConstructionListLayer* BuildingConstructionListLayer::create() {
    return screen_create::zeroFilled<BuildingConstructionListLayer>(
        [](void* storage) { return new (storage) BuildingConstructionListLayer(); });
}

bool BuildingConstructionListLayer::init() { return TouchChainMiddleLayer::init(); }

bool BuildingConstructionListLayer::onClick(engine::Touch* /*touch*/) { return false; }

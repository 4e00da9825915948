#include "View/Building/Research/BuildingResearchLayer.h"

#include "Config/Science/ScienceDesc.h"
#include "View/ScreenCreate.h"

BuildingResearchLayer* BuildingResearchLayer::create() {
    return screen_create::zeroFilled<BuildingResearchLayer>(
        [](void* storage) { return new (storage) BuildingResearchLayer(); });
}

bool BuildingResearchLayer::init() { return TouchChainMiddleLayer::init(); }

bool BuildingResearchLayer::onClick(engine::Touch* /*touch*/) { return false; }

void BuildingResearchLayer::updateResearch(int techType, const ScienceDesc* focus) {
    techType_ = techType;
    focusedTechId_ = focus != nullptr ? focus->getId() : 0;
}

#include "View/Building/NewIronSmith/RecipeCategoryLayer.h"

#include "View/Building/NewIronSmith/SmithyRequests.h"
#include "View/ScreenCreate.h"

RecipeCategoryLayer* RecipeCategoryLayer::create() {
    return screen_create::zeroFilled<RecipeCategoryLayer>(
        [](void* storage) { return new (storage) RecipeCategoryLayer(); });
}

bool RecipeCategoryLayer::init() { return TouchChainMiddleLayer::init(); }

bool RecipeCategoryLayer::onClick(engine::Touch* /*touch*/) { return false; }

void RecipeCategoryLayer::updateReceipes() { smithy_requests::fetchEquipmentData(this); }

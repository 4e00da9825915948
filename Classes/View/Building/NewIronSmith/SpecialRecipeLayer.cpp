#include "View/Building/NewIronSmith/SpecialRecipeLayer.h"

#include "View/ScreenCreate.h"

SpecialRecipeLayer* SpecialRecipeLayer::create() {
    return screen_create::zeroFilled<SpecialRecipeLayer>(
        [](void* storage) { return new (storage) SpecialRecipeLayer(); });
}

bool SpecialRecipeLayer::init() { return TouchChainMiddleLayer::init(); }

bool SpecialRecipeLayer::onClick(engine::Touch* /*touch*/) { return false; }

#include "View/Building/NewIronSmith/RecipeLayer.h"

#include "View/ScreenCreate.h"

RecipeLayer* RecipeLayer::create() {
    return screen_create::zeroFilled<RecipeLayer>([](void* storage) { return new (storage) RecipeLayer(); });
}

bool RecipeLayer::init() { return TouchChainMiddleLayer::init(); }

bool RecipeLayer::onClick(engine::Touch* /*touch*/) { return false; }

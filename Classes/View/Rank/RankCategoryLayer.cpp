#include "View/Rank/RankCategoryLayer.h"

#include "View/ScreenCreate.h"

RankCategoryLayer* RankCategoryLayer::create() {
    return screen_create::zeroFilled<RankCategoryLayer>(
        [](void* storage) { return new (storage) RankCategoryLayer(); });
}

bool RankCategoryLayer::init() { return TouchChainMiddleLayer::init(); }

bool RankCategoryLayer::onClick(engine::Touch* /*touch*/) { return false; }

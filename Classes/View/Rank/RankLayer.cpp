#include "View/Rank/RankLayer.h"

#include "View/ScreenCreate.h"

RankLayer* RankLayer::create() {
    return screen_create::zeroFilled<RankLayer>([](void* storage) { return new (storage) RankLayer(); });
}

bool RankLayer::init() { return TouchChainMiddleLayer::init(); }

bool RankLayer::onClick(engine::Touch* /*touch*/) { return false; }

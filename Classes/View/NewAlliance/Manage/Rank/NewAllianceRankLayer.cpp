#include "View/NewAlliance/Manage/Rank/NewAllianceRankLayer.h"

#include "View/ScreenCreate.h"

NewAllianceRankLayer* NewAllianceRankLayer::create() {
    return screen_create::zeroFilled<NewAllianceRankLayer>(
        [](void* storage) { return new (storage) NewAllianceRankLayer(); });
}

bool NewAllianceRankLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewAllianceRankLayer::onClick(engine::Touch* /*touch*/) { return false; }

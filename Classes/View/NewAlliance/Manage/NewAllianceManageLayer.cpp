#include "View/NewAlliance/Manage/NewAllianceManageLayer.h"

#include "View/ScreenCreate.h"

NewAllianceManageLayer* NewAllianceManageLayer::create() {
    return screen_create::zeroFilled<NewAllianceManageLayer>(
        [](void* storage) { return new (storage) NewAllianceManageLayer(); });
}

bool NewAllianceManageLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewAllianceManageLayer::onClick(engine::Touch* /*touch*/) { return false; }

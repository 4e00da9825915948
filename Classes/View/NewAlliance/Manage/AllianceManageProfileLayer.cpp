#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"

#include "View/ScreenCreate.h"

AllianceManageProfileLayer* AllianceManageProfileLayer::create() {
    return screen_create::zeroFilled<AllianceManageProfileLayer>(
        [](void* storage) { return new (storage) AllianceManageProfileLayer(); });
}

bool AllianceManageProfileLayer::init() { return TouchChainMiddleLayer::init(); }

bool AllianceManageProfileLayer::onClick(engine::Touch* /*touch*/) { return false; }

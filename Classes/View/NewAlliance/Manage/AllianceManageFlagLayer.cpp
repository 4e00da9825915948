#include "View/NewAlliance/Manage/AllianceManageFlagLayer.h"

#include "View/ScreenCreate.h"

AllianceManageFlagLayer* AllianceManageFlagLayer::create() {
    return screen_create::zeroFilled<AllianceManageFlagLayer>(
        [](void* storage) { return new (storage) AllianceManageFlagLayer(); });
}

bool AllianceManageFlagLayer::init() { return TouchChainMiddleLayer::init(); }

bool AllianceManageFlagLayer::onClick(engine::Touch* /*touch*/) { return false; }

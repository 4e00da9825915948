#include "View/NewAlliance/Manage/AllianceManageInfoLayer.h"

#include "View/ScreenCreate.h"

AllianceManageInfoLayer* AllianceManageInfoLayer::create() {
    return screen_create::zeroFilled<AllianceManageInfoLayer>(
        [](void* storage) { return new (storage) AllianceManageInfoLayer(); });
}

bool AllianceManageInfoLayer::init() { return TouchChainMiddleLayer::init(); }

bool AllianceManageInfoLayer::onClick(engine::Touch* /*touch*/) { return false; }

#include "View/NewAlliance/Manage/AllianceManageQuitLayer.h"

#include "View/ScreenCreate.h"

AllianceManageQuitLayer* AllianceManageQuitLayer::create() {
    return screen_create::zeroFilled<AllianceManageQuitLayer>(
        [](void* storage) { return new (storage) AllianceManageQuitLayer(); });
}

bool AllianceManageQuitLayer::init() { return TouchChainMiddleLayer::init(); }

bool AllianceManageQuitLayer::onClick(engine::Touch* /*touch*/) { return false; }

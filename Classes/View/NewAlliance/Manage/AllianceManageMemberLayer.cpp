#include "View/NewAlliance/Manage/AllianceManageMemberLayer.h"

#include "View/ScreenCreate.h"

AllianceManageMemberLayer* AllianceManageMemberLayer::create() {
    return screen_create::zeroFilled<AllianceManageMemberLayer>(
        [](void* storage) { return new (storage) AllianceManageMemberLayer(); });
}

bool AllianceManageMemberLayer::init() { return TouchChainMiddleLayer::init(); }

bool AllianceManageMemberLayer::onClick(engine::Touch* /*touch*/) { return false; }

#include "View/NewAlliance/Manage/AllianceManageNewsAnnouncementLayer.h"

#include "View/ScreenCreate.h"

AllianceManageNewsAnnouncementLayer* AllianceManageNewsAnnouncementLayer::create() {
    return screen_create::zeroFilled<AllianceManageNewsAnnouncementLayer>(
        [](void* storage) { return new (storage) AllianceManageNewsAnnouncementLayer(); });
}

bool AllianceManageNewsAnnouncementLayer::init() { return TouchChainMiddleLayer::init(); }

bool AllianceManageNewsAnnouncementLayer::onClick(engine::Touch* /*touch*/) { return false; }

#include "View/NewAlliance/Manage/AllianceManageRecruitLayer.h"

#include "View/ScreenCreate.h"

AllianceManageRecruitLayer* AllianceManageRecruitLayer::create() {
    return screen_create::zeroFilled<AllianceManageRecruitLayer>(
        [](void* storage) { return new (storage) AllianceManageRecruitLayer(); });
}

bool AllianceManageRecruitLayer::init() { return TouchChainMiddleLayer::init(); }

bool AllianceManageRecruitLayer::onClick(engine::Touch* /*touch*/) { return false; }

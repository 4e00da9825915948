#include "View/NewAlliance/Manage/AllianceManageDescLayer.h"

#include "View/ScreenCreate.h"

AllianceManageDescLayer* AllianceManageDescLayer::create() {
    return screen_create::zeroFilled<AllianceManageDescLayer>(
        [](void* storage) { return new (storage) AllianceManageDescLayer(); });
}

bool AllianceManageDescLayer::init() { return TouchChainMiddleLayer::init(); }

bool AllianceManageDescLayer::onClick(engine::Touch* /*touch*/) { return false; }

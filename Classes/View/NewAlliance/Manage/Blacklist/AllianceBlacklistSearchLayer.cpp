#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistSearchLayer.h"

#include "View/ScreenCreate.h"

AllianceBlacklistSearchLayer* AllianceBlacklistSearchLayer::create() {
    return screen_create::zeroFilled<AllianceBlacklistSearchLayer>(
        [](void* storage) { return new (storage) AllianceBlacklistSearchLayer(); });
}

bool AllianceBlacklistSearchLayer::init() { return TouchChainMiddleLayer::init(); }

bool AllianceBlacklistSearchLayer::onClick(engine::Touch* /*touch*/) { return false; }

void AllianceBlacklistSearchLayer::showUserList() {}

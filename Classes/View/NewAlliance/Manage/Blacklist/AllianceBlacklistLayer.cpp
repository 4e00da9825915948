#include "View/NewAlliance/Manage/Blacklist/AllianceBlacklistLayer.h"

#include "View/ScreenCreate.h"

AllianceBlacklistLayer* AllianceBlacklistLayer::create() {
    return screen_create::zeroFilled<AllianceBlacklistLayer>(
        [](void* storage) { return new (storage) AllianceBlacklistLayer(); });
}

bool AllianceBlacklistLayer::init() { return TouchChainMiddleLayer::init(); }

bool AllianceBlacklistLayer::onClick(engine::Touch* /*touch*/) { return false; }

void AllianceBlacklistLayer::showUserBlacklist() {}

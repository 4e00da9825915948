#include "View/NewAlliance/Manage/AllianceManageLanguageLayer.h"

#include "View/ScreenCreate.h"

AllianceManageLanguageLayer* AllianceManageLanguageLayer::create() {
    return screen_create::zeroFilled<AllianceManageLanguageLayer>(
        [](void* storage) { return new (storage) AllianceManageLanguageLayer(); });
}

bool AllianceManageLanguageLayer::init() { return TouchChainMiddleLayer::init(); }

bool AllianceManageLanguageLayer::onClick(engine::Touch* /*touch*/) { return false; }

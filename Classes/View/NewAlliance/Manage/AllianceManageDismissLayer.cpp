#include "View/NewAlliance/Manage/AllianceManageDismissLayer.h"

#include "View/ScreenCreate.h"

AllianceManageDismissLayer* AllianceManageDismissLayer::create() {
    return screen_create::zeroFilled<AllianceManageDismissLayer>(
        [](void* storage) { return new (storage) AllianceManageDismissLayer(); });
}

bool AllianceManageDismissLayer::init() { return TouchChainMiddleLayer::init(); }

bool AllianceManageDismissLayer::onClick(engine::Touch* /*touch*/) { return false; }

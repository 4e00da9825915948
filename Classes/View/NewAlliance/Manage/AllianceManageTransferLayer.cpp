#include "View/NewAlliance/Manage/AllianceManageTransferLayer.h"

#include "View/ScreenCreate.h"

AllianceManageTransferLayer* AllianceManageTransferLayer::create() {
    return screen_create::zeroFilled<AllianceManageTransferLayer>(
        [](void* storage) { return new (storage) AllianceManageTransferLayer(); });
}

bool AllianceManageTransferLayer::init() { return TouchChainMiddleLayer::init(); }

bool AllianceManageTransferLayer::onClick(engine::Touch* /*touch*/) { return false; }

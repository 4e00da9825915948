#include "View/Building/NewIronSmith/NewEquipmentForgeLayer.h"

#include "View/ScreenCreate.h"

NewEquipmentForgeLayer* NewEquipmentForgeLayer::create() {
    return screen_create::zeroFilled<NewEquipmentForgeLayer>(
        [](void* storage) { return new (storage) NewEquipmentForgeLayer(); });
}

bool NewEquipmentForgeLayer::init() { return TouchChainMiddleLayer::init(); }

bool NewEquipmentForgeLayer::onClick(engine::Touch* /*touch*/) { return false; }

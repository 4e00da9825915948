#include "View/Building/NewIronSmith/EquipmentLayer.h"

#include "View/ScreenCreate.h"

EquipmentLayer* EquipmentLayer::create() {
    return screen_create::zeroFilled<EquipmentLayer>([](void* storage) { return new (storage) EquipmentLayer(); });
}

bool EquipmentLayer::init() { return TouchChainMiddleLayer::init(); }

bool EquipmentLayer::onClick(engine::Touch* /*touch*/) { return false; }

void EquipmentLayer::updateEquipment(int id) { equipmentId = id; }

#include "View/Building/NewIronSmith/GemMaterialInventoryLayer.h"

#include "View/Building/NewIronSmith/SmithyRequests.h"
#include "View/ScreenCreate.h"

GemMaterialInventoryLayer* GemMaterialInventoryLayer::create() {
    return screen_create::zeroFilled<GemMaterialInventoryLayer>(
        [](void* storage) { return new (storage) GemMaterialInventoryLayer(); });
}

bool GemMaterialInventoryLayer::init() { return TouchChainMiddleLayer::init(); }

bool GemMaterialInventoryLayer::onClick(engine::Touch* /*touch*/) { return false; }

void GemMaterialInventoryLayer::updateInventory() { smithy_requests::fetchEquipmentData(this); }

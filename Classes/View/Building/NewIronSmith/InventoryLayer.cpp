#include "View/Building/NewIronSmith/InventoryLayer.h"

#include "View/Building/NewIronSmith/SmithyRequests.h"
#include "View/ScreenCreate.h"

InventoryLayer* InventoryLayer::create() {
    return screen_create::zeroFilled<InventoryLayer>([](void* storage) { return new (storage) InventoryLayer(); });
}

bool InventoryLayer::init() { return TouchChainMiddleLayer::init(); }

bool InventoryLayer::onClick(engine::Touch* /*touch*/) { return false; }

void InventoryLayer::onEquipmentDataUpdated(void* /*object*/) {
    if (firstUpdatePending) {
        firstUpdatePending = false;
        showTab(kAllTab);
        return;
    }
    showTab(currentTab);
}

void InventoryLayer::showTab(int tab) { currentTab = tab; }

void InventoryLayer::updateInventory() { smithy_requests::fetchEquipmentData(this); }

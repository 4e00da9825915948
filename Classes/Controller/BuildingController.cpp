/*
 * Answers the stronghold level from the building data on each call, and derives from it whether
 * the grave may open.
 */
#include "Controller/BuildingController.h"

#include <new>

#include "core/ProcessInstance.h"
#include "Controller/WindowController.h"
#include "Data/Building/Building.h"

BuildingController* BuildingController::getInstance() {
    return engine::process_instance::once<BuildingController>([] { return new (std::nothrow) BuildingController(); });
}

int32_t BuildingController::getStrongholdLevel() const { return Building::getStrongholdLevel(); }

bool BuildingController::isGraveUnlock() const { return getStrongholdLevel() >= kGraveUnlockLevel; }

bool BuildingController::checkBeforeOpenBuilding(std::shared_ptr<Building> building) {
    if (building == nullptr) return false;
    if (building->getItemId() == kGraveItemId && !isGraveUnlock()) {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("W300012", "W300013", nullptr, "B100033");
        }
        // The refusal stands even when no window controller exists to show the alert.
        return false;
    }
    // Types other than the grave pass without any level test.
    return true;
}

#include "Controller/BuildingController.h"

#include <memory>
#include <mutex>
#include <new>

#include "Controller/WindowController.h"
#include "core/Engine.h"
#include "Data/Building/Building.h"

namespace {
std::unique_ptr<BuildingController> g_instance;
std::once_flag g_once;
}  // namespace

BuildingController* BuildingController::getInstance() {
    std::call_once(g_once, &BuildingController::initInstance);
    return g_instance.get();
}

void BuildingController::initInstance() {
    g_instance.reset(new (std::nothrow) BuildingController());
    if (!g_instance) return;
    g_instance->init();
    // The engine's reset drops every observer; the controller lives on.
    engine::Engine::addResetHook([] {
        if (g_instance) g_instance->init();
    });
}

int32_t BuildingController::getStrongholdLevel() const { return Building::getStrongholdLevel(); }

bool BuildingController::isGraveUnlock() const { return getStrongholdLevel() >= kGraveUnlockLevel; }

bool BuildingController::checkBeforeOpenBuilding(std::shared_ptr<Building> building) {
    if (building == nullptr) return false;
    if (building->getItemId() == kGraveItemId && !isGraveUnlock()) {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("W300012", "W300013", nullptr, "B100033");
        }
        return false;
    }
    return true;
}

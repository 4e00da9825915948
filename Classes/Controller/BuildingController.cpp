#include "Controller/BuildingController.h"

#include <memory>
#include <mutex>
#include <new>

#include "core/Engine.h"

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
    engine::Engine::addResetHook([] {
        if (g_instance) g_instance->setStrongholdLevel(0);
    });
}

int32_t BuildingController::getStrongholdLevel() const { return strongholdLevel_.load(); }

void BuildingController::setStrongholdLevel(int32_t level) { strongholdLevel_.store(level); }

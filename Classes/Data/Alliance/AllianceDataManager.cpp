#include "Data/Alliance/AllianceDataManager.h"

#include <memory>
#include <mutex>
#include <new>

#include "core/Engine.h"

namespace {
std::unique_ptr<AllianceDataManager> g_instance;
std::once_flag g_once;
}  // namespace

AllianceDataManager* AllianceDataManager::getInstance() {
    std::call_once(g_once, &AllianceDataManager::initInstance);
    return g_instance.get();
}

void AllianceDataManager::initInstance() {
    g_instance.reset(new (std::nothrow) AllianceDataManager());
    if (!g_instance) return;
    engine::Engine::addResetHook([] {
        if (g_instance) g_instance->setAllianceId(std::string());
    });
}

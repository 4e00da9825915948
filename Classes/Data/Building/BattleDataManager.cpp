#include "Data/Building/BattleDataManager.h"

#include <new>

#include "Constants/GuardedStep.h"
#include "core/Engine.h"

namespace {
constexpr const char* kOwner = "BattleDataManager";

std::unique_ptr<BattleDataManager> g_instance;
std::once_flag g_once;
}  // namespace

BattleDataManager* BattleDataManager::getInstance() {
    std::call_once(g_once, &BattleDataManager::initInstance);
    return g_instance.get();
}

void BattleDataManager::initInstance() {
    g_instance.reset(new (std::nothrow) BattleDataManager());
    if (!g_instance) return;
    g_instance->init();
    engine::Engine::addResetHook([] {
        if (g_instance) g_instance->resetAllData();
    });
}

void BattleDataManager::init() { sentryAlarmPageData_ = std::make_shared<SentryAlarmPageData>(); }

std::shared_ptr<SentryAlarmPageData> BattleDataManager::getSentryAlarmPageData() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return sentryAlarmPageData_;
}

void BattleDataManager::resetAllData() {
    run_locked(kOwner, mutex_, [this] { sentryAlarmPageData_ = std::make_shared<SentryAlarmPageData>(); });
}

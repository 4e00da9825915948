#include "Data/Building/BattleDataManager.h"

#include <new>

#include "Constants/GuardedStep.h"
#include "core/Engine.h"

namespace {
constexpr const char* kOwner = "BattleDataManager";

}  // namespace

BattleDataManager* BattleDataManager::getInstance() {
    static const std::unique_ptr<BattleDataManager> instance = initInstance();
    return instance.get();
}

std::unique_ptr<BattleDataManager> BattleDataManager::initInstance() {
    std::unique_ptr<BattleDataManager> made(new (std::nothrow) BattleDataManager());
    if (!made) return made;
    made->init();
    engine::Engine::addResetHook([held = made.get()] {
        held->resetAllData();
    });
    return made;
}

void BattleDataManager::init() { sentryAlarmPageData_ = std::make_shared<SentryAlarmPageData>(); }

std::shared_ptr<SentryAlarmPageData> BattleDataManager::getSentryAlarmPageData() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return sentryAlarmPageData_;
}

void BattleDataManager::resetAllData() {
    run_locked(kOwner, mutex_, [this] { sentryAlarmPageData_ = std::make_shared<SentryAlarmPageData>(); });
}

#include "Data/Building/BattleDataManager.h"

#include <new>
#include <utility>

#include "Constants/GuardedStep.h"
#include "core/ProcessInstance.h"

namespace {
constexpr const char* kOwner = "BattleDataManager";

}  // namespace

BattleDataManager* BattleDataManager::getInstance() {
    static const std::unique_ptr<BattleDataManager> instance = initInstance();
    return instance.get();
}

std::unique_ptr<BattleDataManager> BattleDataManager::initInstance() {
    std::unique_ptr<BattleDataManager> made(new (std::nothrow) BattleDataManager());
    return engine::process_instance::keep(std::move(made), &BattleDataManager::init, &BattleDataManager::resetAllData);
}

void BattleDataManager::init() { sentryAlarmPageData_ = std::make_shared<SentryAlarmPageData>(); }

std::shared_ptr<SentryAlarmPageData> BattleDataManager::getSentryAlarmPageData() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return sentryAlarmPageData_;
}

void BattleDataManager::resetAllData() {
    run_locked(kOwner, mutex_, [this] { sentryAlarmPageData_ = std::make_shared<SentryAlarmPageData>(); });
}

/*
 * Keeps one process-wide holder of the alarm page and guards its pointer with a mutex. A reset
 * swaps the pointer instead of clearing the page, so earlier holders keep the old page.
 */
#include "Data/Building/BattleDataManager.h"

#include <new>
#include <utility>

#include "Constants/GuardedStep.h"
#include "core/ProcessInstance.h"

namespace {
constexpr const char* kOwner = "BattleDataManager";

}  // namespace

BattleDataManager* BattleDataManager::getInstance() {
    return engine::process_instance::once<BattleDataManager>([] { return new (std::nothrow) BattleDataManager(); },
                                                             &BattleDataManager::resetAllData);
}

// The constructor leaves the pointer null; this step makes the getter's result non-null.
void BattleDataManager::init() { sentryAlarmPageData_ = std::make_shared<SentryAlarmPageData>(); }

std::shared_ptr<SentryAlarmPageData> BattleDataManager::getSentryAlarmPageData() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return sentryAlarmPageData_;
}

void BattleDataManager::resetAllData() {
    run_locked(kOwner, mutex_, [this] { sentryAlarmPageData_ = std::make_shared<SentryAlarmPageData>(); });
}

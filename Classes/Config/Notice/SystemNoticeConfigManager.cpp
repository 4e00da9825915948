/*
 * Fills a map of shared notice descriptions from a config table and answers lookups by id. A load
 * empties the map, then builds each description unlocked and inserts it under the mutex, so a
 * lookup made meanwhile may not find an id yet.
 */
#include "Config/Notice/SystemNoticeConfigManager.h"

#include <new>
#include <utility>

#include "Config/MapUtils.h"
#include "Constants/GuardedStep.h"
#include "core/ProcessInstance.h"

SystemNoticeConfigManager* SystemNoticeConfigManager::getInstance() {
    // Engine reset (between tests): back to an empty map.
    return engine::process_instance::once<SystemNoticeConfigManager>(
        [] { return new (std::nothrow) SystemNoticeConfigManager(); }, &SystemNoticeConfigManager::clearDescs);
}

bool SystemNoticeConfigManager::init() { return true; }

void SystemNoticeConfigManager::loadSystemNoticeDescs() {
    clearDescs();
    ConfigController* controller = ConfigController::getInstance();
    const ConfigController::ConfigDataPtr table = controller ? controller->getConfigDataMap(TABLE_NAME) : nullptr;
    if (table) insertRows(*table);
}

// Also run as the reset step registered in getInstance. Descriptions already handed out stay alive
// through their shared pointers.
void SystemNoticeConfigManager::clearDescs() {
    run_locked(OWNER, mutex_, [this] {
        game::map::clear(descs_);
    });
}

void SystemNoticeConfigManager::insertRows(const ConfigController::ConfigData& table) {
    for (const auto& entry : table) {
        // Built outside the lock; only the insert holds it.
        auto desc = std::make_shared<SystemNoticeDesc>();
        desc->fromValueMap(entry.second.asValueMap());
        run_locked(OWNER, mutex_, [this, &desc] {
            // emplace keeps the entry already there, so a later row with the same id is dropped.
            descs_.emplace(desc->getId(), desc);
        });
    }
}

std::shared_ptr<SystemNoticeDesc> SystemNoticeConfigManager::getSystemNoticeDesc(int noticeId) {
    std::shared_ptr<SystemNoticeDesc> found;
    run_guarded(OWNER, [this, noticeId, &found] {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        const auto it = descs_.find(noticeId);
        // The shared pointer is copied under the lock, so the caller's description outlives a
        // later clear.
        if (it != descs_.end()) found = it->second;
    });
    return found;
}

const SystemNoticeDescMap& SystemNoticeConfigManager::getSystemNoticeDescs() const { return descs_; }

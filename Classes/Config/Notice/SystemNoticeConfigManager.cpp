#include "Config/Notice/SystemNoticeConfigManager.h"

#include <new>
#include <utility>

#include "Config/MapUtils.h"
#include "Constants/GuardedStep.h"
#include "core/Engine.h"

namespace {

std::once_flag& onceFlag() {
    static std::once_flag flag;
    return flag;
}

std::unique_ptr<SystemNoticeConfigManager>& holder() {
    static std::unique_ptr<SystemNoticeConfigManager> instance;
    return instance;
}

}  // namespace

SystemNoticeConfigManager* SystemNoticeConfigManager::getInstance() {
    std::call_once(onceFlag(), &SystemNoticeConfigManager::initInstance);
    return holder().get();
}

void SystemNoticeConfigManager::initInstance() {
    SystemNoticeConfigManager* manager = new (std::nothrow) SystemNoticeConfigManager();
    if (manager == nullptr) return;
    holder().reset(manager);
    manager->init();
    // Engine reset (between tests): back to an empty map.
    engine::Engine::addResetHook([] {
        if (SystemNoticeConfigManager* m = holder().get()) m->clearDescs();
    });
}

bool SystemNoticeConfigManager::init() { return true; }

void SystemNoticeConfigManager::loadSystemNoticeDescs() {
    clearDescs();
    ConfigController* controller = ConfigController::getInstance();
    const ConfigController::ConfigDataPtr table = controller ? controller->getConfigDataMap(TABLE_NAME) : nullptr;
    if (table) insertRows(*table);
}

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
            descs_.emplace(desc->getId(), desc);
        });
    }
}

std::shared_ptr<SystemNoticeDesc> SystemNoticeConfigManager::getSystemNoticeDesc(int noticeId) {
    std::shared_ptr<SystemNoticeDesc> found;
    run_guarded(OWNER, [this, noticeId, &found] {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        const auto it = descs_.find(noticeId);
        if (it != descs_.end()) found = it->second;
    });
    return found;
}

const SystemNoticeDescMap& SystemNoticeConfigManager::getSystemNoticeDescs() const { return descs_; }

#include "Data/Mail/MailDataManager.h"

#include <memory>
#include <mutex>
#include <new>

#include "base/Log.h"
#include "core/Engine.h"

namespace {
std::unique_ptr<MailDataManager> g_instance;
std::once_flag g_once;

bool known(int type) { return type >= MailDataManager::kFirstMailType && type <= MailDataManager::kLastMailType; }
}  // namespace

MailDataManager* MailDataManager::getInstance() {
    std::call_once(g_once, &MailDataManager::initInstance);
    return g_instance.get();
}

void MailDataManager::initInstance() {
    g_instance.reset(new (std::nothrow) MailDataManager());
    if (!g_instance) return;
    engine::Engine::addResetHook([] {
        if (g_instance) g_instance->resetAllData();
    });
}

void MailDataManager::setMailCount(int type, int count) {
    if (count < 0) ENGINE_ASSERT_LOG();
    if (known(type)) counts_[static_cast<std::size_t>(type - kFirstMailType)] = count;
}

int MailDataManager::getMailCount(int type) const {
    return known(type) ? counts_[static_cast<std::size_t>(type - kFirstMailType)] : 0;
}

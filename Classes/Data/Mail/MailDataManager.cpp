#include "Data/Mail/MailDataManager.h"

#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>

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

void MailDataManager::addUserSearchResults(const engine::ValueVector& players) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    try {
        std::vector<std::shared_ptr<UserSearchResult>> results;
        for (const engine::Value& player : players) {
            if (player.getType() == engine::Value::Type::MAP)
                results.push_back(std::make_shared<UserSearchResult>(player.asValueMap()));
        }
        searchResults_.swap(results);
    } catch (const std::exception& e) {
        ENGINE_LOG("MailDataManager error %s", e.what());
    }
}

std::vector<std::shared_ptr<UserSearchResult>> MailDataManager::getUserSearchResults() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return searchResults_;
}

void MailDataManager::resetUserSearchResults() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    searchResults_.clear();
}

void MailDataManager::resetAllData() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    counts_.fill(0);
    searchResults_.clear();
}

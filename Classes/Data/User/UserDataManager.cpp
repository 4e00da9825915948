#include "Data/User/UserDataManager.h"

#include <new>
#include <utility>

#include "core/Engine.h"

namespace {
std::unique_ptr<UserDataManager> g_instance;
std::once_flag g_once;
}  // namespace

UserDataManager* UserDataManager::getInstance() {
    std::call_once(g_once, &UserDataManager::initInstance);
    return g_instance.get();
}

void UserDataManager::initInstance() {
    g_instance.reset(new (std::nothrow) UserDataManager());
    if (!g_instance) return;
    engine::Engine::addResetHook([] {
        if (g_instance) g_instance->resetAllData();
    });
}

std::shared_ptr<UserData> UserDataManager::getUserData() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return userData_;
}

void UserDataManager::setUserData(std::shared_ptr<UserData> userData) {
    std::lock_guard<std::mutex> lock(mutex_);
    userData_ = std::move(userData);
}

void UserDataManager::resetAllData() {
    std::lock_guard<std::mutex> lock(mutex_);
    userData_.reset();
}

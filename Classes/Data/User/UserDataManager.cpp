#include "Data/User/UserDataManager.h"

#include <new>
#include <utility>

#include "Constants/ConfigUtils.h"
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

UserDataManager::UserDataManager() : firstPurchaseGiftData_(std::make_shared<FirstPurchaseGiftData>()) {}

std::shared_ptr<UserData> UserDataManager::getUserData() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return userData_;
}

void UserDataManager::setUserData(std::shared_ptr<UserData> userData) {
    std::lock_guard<std::mutex> lock(mutex_);
    userData_ = std::move(userData);
}

std::shared_ptr<FirstPurchaseGiftData> UserDataManager::getFirstPurchaseGiftData() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return firstPurchaseGiftData_;
}

void UserDataManager::addFirstPurchaseGiftData(const engine::ValueMap& reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!firstPurchaseGiftData_) firstPurchaseGiftData_ = std::make_shared<FirstPurchaseGiftData>();
    firstPurchaseGiftData_->fromValueMap(reply);
}

std::shared_ptr<GoldStoreDepositData> UserDataManager::getDepositData() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return depositData_;
}

void UserDataManager::addDepositData(const engine::ValueMap& record) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!depositData_) depositData_ = std::make_shared<GoldStoreDepositData>();
    depositData_->fromValueMap(record);
}

bool UserDataManager::isGiftModeOpen() const { return getConfigEffectValue({6}) > 0; }

bool UserDataManager::isLotteryIntermediateOpen() const { return getConfigEffectValue({15}) > 0; }

void UserDataManager::resetAllData() {
    std::lock_guard<std::mutex> lock(mutex_);
    userData_.reset();
    firstPurchaseGiftData_.reset();
    depositData_.reset();
}

#include "Data/User/UserDataManager.h"

#include <new>
#include <utility>

#include "Constants/ConfigUtils.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "core/Engine.h"

namespace {
std::unique_ptr<UserDataManager> g_instance;
std::once_flag g_once;

// The integers of the list under the key ("|"-text or value list).
std::set<int> idsAt(const engine::ValueMap& map, const char* key) {
    const std::vector<int> ids = toIntVector(map, key);
    return std::set<int>(ids.begin(), ids.end());
}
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

void UserDataManager::addItemBoxes(const engine::ValueVector& list) {
    std::map<int, engine::ValueMap> boxes;
    forEachValueMapVector(list, [&boxes](const engine::ValueMap& box) {
        if (valuemap_contains_key(box, "item_id")) boxes[try_get_int_value(box, "item_id", 0)] = box;
    });
    std::lock_guard<std::mutex> lock(mutex_);
    itemBoxes_.swap(boxes);
}

engine::ValueMap UserDataManager::getItemBox(int itemId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = itemBoxes_.find(itemId);
    return it != itemBoxes_.end() ? it->second : engine::ValueMap();
}

void UserDataManager::doAddGiftFavorites(const std::string& userId, const engine::ValueMap& model) {
    std::set<int> favorites = idsAt(model, "favorites");
    std::lock_guard<std::mutex> lock(mutex_);
    giftFavorites_[userId].swap(favorites);
    if (valuemap_contains_key(model, "on_sale_ids")) giftOnSaleIds_[userId] = idsAt(model, "on_sale_ids");
}

void UserDataManager::addGiftFavorites(const engine::ValueMap& answer) {
    const std::string userId = try_get_string_value(answer, "target_uid", "");
    if (!userId.empty()) doAddGiftFavorites(userId, answer);
}

void UserDataManager::addMyGiftFavorites(const engine::ValueMap& model) {
    doAddGiftFavorites(GameUser::getInstance()->getId(), model);
}

std::set<int> UserDataManager::getGiftFavorites(const std::string& userId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = giftFavorites_.find(userId);
    return it != giftFavorites_.end() ? it->second : std::set<int>();
}

std::set<int> UserDataManager::getGiftOnSaleIds(const std::string& userId) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = giftOnSaleIds_.find(userId);
    return it != giftOnSaleIds_.end() ? it->second : std::set<int>();
}

void UserDataManager::addOnSaleItemIds(const engine::ValueMap& answer) {
    if (!valuemap_contains_key(answer, "on_sale_ids")) return;
    std::set<int> ids = idsAt(answer, "on_sale_ids");
    std::lock_guard<std::mutex> lock(mutex_);
    onSaleItemIds_.swap(ids);
}

std::set<int> UserDataManager::getOnSaleItemIds() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return onSaleItemIds_;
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

std::shared_ptr<OnlinePrizeData> UserDataManager::getOnlinePrizeData() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return onlinePrizeData_;
}

void UserDataManager::addOnlinePrizeData(const engine::ValueMap& record) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!onlinePrizeData_) onlinePrizeData_ = std::make_shared<OnlinePrizeData>();
    onlinePrizeData_->fromValueMap(record);
}

std::map<int, int> UserDataManager::getNotificationSettings() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return notificationSettings_;
}

int UserDataManager::getNotificationSetting(int kind) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = notificationSettings_.find(kind);
    return it != notificationSettings_.end() ? it->second : 2;
}

void UserDataManager::setNotificationSetting(int kind, int value) {
    std::lock_guard<std::mutex> lock(mutex_);
    notificationSettings_[kind] = value;
}

void UserDataManager::resetAllData() {
    std::lock_guard<std::mutex> lock(mutex_);
    userData_.reset();
    firstPurchaseGiftData_.reset();
    // The deposit stays: the gold store shows it until the next deposit answer.
    onlinePrizeData_.reset();
    notificationSettings_.clear();
    itemBoxes_.clear();
    giftFavorites_.clear();
    giftOnSaleIds_.clear();
    onSaleItemIds_.clear();
}

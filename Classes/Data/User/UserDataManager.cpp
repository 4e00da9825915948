/*
 * Keeps the player's account-level records behind one recursive mutex and fills them from server
 * maps. Single records are refilled in place through refill, so a pointer handed out earlier shows
 * the new values, while id sets and push levels are built aside and swapped in whole. Getters
 * return shared pointers or copies of the containers, so a caller can go on using the result after
 * the lock is released. init and resetAllData break the link to earlier records: holders keep the
 * old objects, and later answers fill new ones.
 */
#include "Data/User/UserDataManager.h"

#include <new>
#include <utility>

#include "Config/Notification/NotificationDesc.h"
#include "Constants/ConfigUtils.h"
#include "Constants/GuardedStep.h"
#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "core/ProcessInstance.h"

namespace {
const char* const kOwner = "UserDataManager";

// The integers of the list under the key ("|"-text or value list).
std::set<int> idsAt(const engine::ValueMap& map, const char* key) {
    // The set drops duplicates and order: "3|5|3" becomes 3 and 5.
    const std::vector<int> ids = toIntVector(map, key);
    return std::set<int>(ids.begin(), ids.end());
}

// Makes the record when there is none, then refills it in place.
template <typename Record>
void refill(std::shared_ptr<Record>& record, const engine::ValueMap& map) {
    // A record is missing before init, after a reset, or, for the deposit, until its first answer.
    // Replacing an existing one here would leave screens with a stale object.
    if (!record) record = std::make_shared<Record>();
    record->fromValueMap(map);
}
}  // namespace

UserDataManager* UserDataManager::getInstance() {
    // A fresh engine starts from the store a login starts from, without the
    // parts a login keeps.
    return engine::process_instance::once<UserDataManager>([] { return new (std::nothrow) UserDataManager(); },
                                                           [](UserDataManager& held) {
                                                               // resetAllData keeps the deposit, push levels and
                                                               // gift on-sale ids, so they are cleared separately
                                                               // here. It takes the lock itself and releases it
                                                               // before the next line locks again.
                                                               held.resetAllData();
                                                               std::lock_guard<std::recursive_mutex> lock(held.mutex_);
                                                               held.depositData_.reset();
                                                               held.notificationSettings_.clear();
                                                               held.giftOnSaleIds_.clear();
                                                           });
}

// Puts in new objects even when records exist, so values already received are dropped. The deposit
// is not created here, and its getter can still return null afterwards.
void UserDataManager::init() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    onlinePrizeData_ = std::make_shared<OnlinePrizeData>();
    firstPurchaseGiftData_ = std::make_shared<FirstPurchaseGiftData>();
    userData_ = std::make_shared<UserData>();
}

std::shared_ptr<UserData> UserDataManager::getUserData() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return userData_;
}

void UserDataManager::addUserData(const engine::ValueMap& user) {
    run_locked(kOwner, mutex_, [&] { refill(userData_, user); });
}

std::shared_ptr<FirstPurchaseGiftData> UserDataManager::getFirstPurchaseGiftData() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return firstPurchaseGiftData_;
}

void UserDataManager::addFirstPurchaseGiftData(const engine::ValueMap& reply) {
    run_locked(kOwner, mutex_, [&] { refill(firstPurchaseGiftData_, reply); });
}

void UserDataManager::addItemBoxes(const engine::ValueVector& list) {
    // Emptying first is what removes boxes absent from the new list. A box a screen still holds
    // stays alive through its shared pointer, but is no longer the one later refilled.
    run_locked(kOwner, mutex_, [&] { std::map<int, std::shared_ptr<ItemBoxData>>().swap(itemBoxes_); });
    forEachValueMapVector(list, [this](const engine::ValueMap& box) { addItemBox(box); });
}

void UserDataManager::addItemBox(const engine::ValueMap& box) {
    if (!valuemap_contains_key(box, "id")) return;
    const int id = try_get_int_value(box, "id", 0);
    // Looking the held box up first lets a repeated id refill the same object.
    std::shared_ptr<ItemBoxData> record = getItemBox(id);
    if (!record) record = std::make_shared<ItemBoxData>();
    record->fromValueMap(box);
    // emplace leaves an existing entry alone, which is enough because that entry already points to
    // the box just refilled.
    run_locked(kOwner, mutex_, [&] { itemBoxes_.emplace(id, record); });
}

std::map<int, std::shared_ptr<ItemBoxData>> UserDataManager::getItemBoxes() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // The map is a copy, but its boxes are shared, so later refills show through it.
    return itemBoxes_;
}

std::shared_ptr<ItemBoxData> UserDataManager::getItemBox(int itemId) const {
    return find_locked(kOwner, mutex_, itemBoxes_, itemId);
}

void UserDataManager::doAddGiftFavorites(const std::string& userId, const engine::ValueMap& model) {
    // The list is parsed before the lock is taken, so the lock covers only the swap.
    std::set<int> favorites = idsAt(model, "favorites");
    // Indexing creates the entry for a user not seen before, and the swap discards that user's
    // previous favourites.
    run_locked(kOwner, mutex_, [&] { giftFavorites_[userId].swap(favorites); });
    // An answer without this key says nothing about sales, so the user's earlier on-sale ids stay,
    // unlike the favourites above.
    if (!valuemap_contains_key(model, "on_sale_ids")) return;
    std::set<int> onSale = idsAt(model, "on_sale_ids");
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    giftOnSaleIds_[userId].swap(onSale);
}

void UserDataManager::addGiftFavorites(const engine::ValueMap& answer) {
    const std::string userId = try_get_name_value(answer, "target_uid", "");
    // An answer naming no player is dropped; otherwise its ids would be filed under an empty user
    // id.
    if (!userId.empty()) doAddGiftFavorites(userId, answer);
}

void UserDataManager::addMyGiftFavorites(const engine::ValueMap& model) {
    doAddGiftFavorites(GameUser::getInstance()->getId(), model);
}

std::set<int> UserDataManager::getGiftFavorites(const std::string& userId) const {
    return find_locked(kOwner, mutex_, giftFavorites_, userId);
}

std::set<int> UserDataManager::getGiftOnSaleIds(const std::string& userId) const {
    return find_locked(kOwner, mutex_, giftOnSaleIds_, userId);
}

bool UserDataManager::isGiftModeOnSale(const std::string& userId, int itemId) const {
    return getGiftOnSaleIds(userId).count(itemId) != 0;
}

void UserDataManager::addOnSaleItemIds(const engine::ValueMap& answer) {
    // Tells a missing list from an empty one: a missing key keeps the held ids, while an empty
    // list clears them.
    if (!valuemap_contains_key(answer, "on_sale_ids")) return;
    std::set<int> ids = idsAt(answer, "on_sale_ids");
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    onSaleItemIds_.swap(ids);
}

std::set<int> UserDataManager::getOnSaleItemIds() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return onSaleItemIds_;
}

bool UserDataManager::isOnSaleItem(int itemId) const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return onSaleItemIds_.count(itemId) != 0;
}

std::shared_ptr<GoldStoreDepositData> UserDataManager::getDepositData() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return depositData_;
}

void UserDataManager::addDepositData(const engine::ValueMap& record) {
    run_locked(kOwner, mutex_, [&] { refill(depositData_, record); });
}

// Evaluated on each call and not stored here, so the answer follows the current effect value.
bool UserDataManager::isGiftModeOpen() const { return getConfigEffectValue({6}) > 0; }

bool UserDataManager::isLotteryIntermediateOpen() const { return getConfigEffectValue({15}) > 0; }

bool UserDataManager::isLotteryAdvancedOpen() const { return getConfigEffectValue({16}) > 0; }

std::shared_ptr<OnlinePrizeData> UserDataManager::getOnlinePrizeData() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return onlinePrizeData_;
}

void UserDataManager::addOnlinePrizeData(const engine::ValueMap& record) {
    run_locked(kOwner, mutex_, [&] { refill(onlinePrizeData_, record); });
}

std::map<int, int> UserDataManager::getNotificationSettings() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return notificationSettings_;
}

int UserDataManager::getNotificationSetting(int kind) const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    const auto it = notificationSettings_.find(kind);
    // The same level addNotificationSettings gives a configured kind that "push" does not cover.
    return it != notificationSettings_.end() ? it->second : 2;
}

void UserDataManager::setNotificationSetting(int kind, int value) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    notificationSettings_[kind] = value;
}

void UserDataManager::addNotificationSettings(const engine::ValueMap& gameSwitch) {
    if (!valuemap_contains_key(gameSwitch, "push")) return;
    // Built from scratch, so levels set earlier through setNotificationSetting do not carry over.
    // With configured kinds 0, 1 and 4 and a "push" of 1, 0, the result is kind 0 at 1, kind 1 at
    // 0 and kind 4 at 2.
    std::map<int, int> settings;
    for (const auto& desc : NotificationDesc::getNotificationDescs()) {
        if (desc.second) settings.emplace(desc.second->getType1(), 2);
    }
    // Static because the fallback is passed on for a result bound to a reference, and so has to
    // outlive the call.
    static const engine::ValueVector none;
    const engine::ValueVector& push = try_get_value_vector(gameSwitch, "push", none);
    // Positional: entry i is the level of kind i.
    for (std::size_t i = 0; i < push.size(); ++i) settings[static_cast<int>(i)] = push[i].asInt();
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    notificationSettings_.swap(settings);
}

void UserDataManager::resetAllData() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    // From here the getters of these three records return null until init or the next answer, so
    // callers must check the pointer.
    userData_.reset();
    firstPurchaseGiftData_.reset();
    onlinePrizeData_.reset();
    std::map<int, std::shared_ptr<ItemBoxData>>().swap(itemBoxes_);
    std::map<std::string, std::set<int>>().swap(giftFavorites_);
    std::set<int>().swap(onSaleItemIds_);
}

#pragma once
// The player's account-level extras: the account record, the first-purchase
// offer, the online prize, the gold-store deposit, the contents of the box
// items, the gift favourites and gift on-sale item ids per player, the
// player's own on-sale item ids and the push switches. A reset empties the
// per-login parts (see resetAllData). Failures of a locked step are caught and
// logged ("UserDataManager logic error %s", "UserDataManager error %s").
// GL thread: answers fill it and screens read it; a record or list handed out
// is read there alone.

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "Data/User/FirstPurchaseGiftData.h"
#include "Data/User/GoldStoreDepositData.h"
#include "Data/User/ItemBoxData.h"
#include "Data/User/OnlinePrizeData.h"
#include "Data/User/UserData.h"

class UserDataManager {
public:
    // The process-wide instance, made once on first call from any thread;
    // null only when it could not be allocated.
    static UserDataManager* getInstance();

    UserDataManager(const UserDataManager&) = delete;
    UserDataManager& operator=(const UserDataManager&) = delete;

    // Empty online prize, first-purchase gift and account records.
    void init();

    // The account record; empty after a reset until the login fills it.
    std::shared_ptr<UserData> getUserData() const;
    // Refills the account record in place from the login's "user" map.
    void addUserData(const engine::ValueMap& user);

    // The first-purchase offer; empty after a reset until the next reply.
    std::shared_ptr<FirstPurchaseGiftData> getFirstPurchaseGiftData() const;
    // Refills the offer in place from a reply (made when there is none).
    void addFirstPurchaseGiftData(const engine::ValueMap& reply);

    // The gold store deposit; empty until the first deposit answer, and kept
    // by a reset.
    std::shared_ptr<GoldStoreDepositData> getDepositData() const;
    void addDepositData(const engine::ValueMap& record);
    // Gift sending is on: the player's effect 6 above 0.
    bool isGiftModeOpen() const;
    // The casino's intermediate mode is open: the player's effect 15 above 0.
    bool isLotteryIntermediateOpen() const;
    // The casino's advanced mode is open: the player's effect 16 above 0.
    bool isLotteryAdvancedOpen() const;
    // The online prize; empty after a reset until the next prize answer.
    std::shared_ptr<OnlinePrizeData> getOnlinePrizeData() const;
    void addOnlinePrizeData(const engine::ValueMap& record);

    // The push switch of each notification kind (0, 1 or 2).
    std::map<int, int> getNotificationSettings() const;
    // The switch of the kind; 2 when none is held.
    int getNotificationSetting(int kind) const;
    void setNotificationSetting(int kind, int value);
    // From the login's "game_switch": without "push" nothing changes;
    // otherwise every configured kind at 2, then entry i of "push" for kind i.
    void addNotificationSettings(const engine::ValueMap& gameSwitch);

    // Replaces the item boxes by the list's value maps, keyed by "id"
    // (entries without it are skipped; a later entry of an id refills it).
    void addItemBoxes(const engine::ValueVector& list);
    // Stores or refills one box; nothing without "id".
    void addItemBox(const engine::ValueMap& box);
    std::map<int, std::shared_ptr<ItemBoxData>> getItemBoxes() const;
    // The box of the item; null when none is held.
    std::shared_ptr<ItemBoxData> getItemBox(int itemId) const;

    // Replaces the user's favourite item ids by the integers of "favorites"
    // (none when absent) and, when "on_sale_ids" is present, the user's
    // gift on-sale item ids by its integers.
    void doAddGiftFavorites(const std::string& userId, const engine::ValueMap& model);
    // doAddGiftFavorites for the answer's "target_uid", when not empty.
    void addGiftFavorites(const engine::ValueMap& answer);
    // doAddGiftFavorites for the player's own id.
    void addMyGiftFavorites(const engine::ValueMap& model);
    std::set<int> getGiftFavorites(const std::string& userId) const;
    std::set<int> getGiftOnSaleIds(const std::string& userId) const;
    // The item is on sale as a gift for the player.
    bool isGiftModeOnSale(const std::string& userId, int itemId) const;

    // Replaces the player's own on-sale item ids by the integers of the
    // answer's "on_sale_ids"; without the key nothing changes.
    void addOnSaleItemIds(const engine::ValueMap& answer);
    std::set<int> getOnSaleItemIds() const;
    bool isOnSaleItem(int itemId) const;

    // Empties the item boxes, the gift favourites and the own on-sale ids, and
    // drops the online prize, first-purchase and account records; keeps the
    // gift on-sale ids, the push switches and the deposit.
    void resetAllData();

private:
    UserDataManager() = default;

    mutable std::recursive_mutex mutex_;
    std::shared_ptr<UserData> userData_;
    std::shared_ptr<FirstPurchaseGiftData> firstPurchaseGiftData_;
    std::shared_ptr<GoldStoreDepositData> depositData_;
    std::shared_ptr<OnlinePrizeData> onlinePrizeData_;
    std::map<int, int> notificationSettings_;
    std::map<int, std::shared_ptr<ItemBoxData>> itemBoxes_;
    std::map<std::string, std::set<int>> giftFavorites_;
    std::map<std::string, std::set<int>> giftOnSaleIds_;
    std::set<int> onSaleItemIds_;
};

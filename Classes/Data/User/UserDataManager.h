#pragma once
// The player's account-level extras: the account record, the first-purchase
// offer, the contents of the item boxes, the gift favourites and on-sale item
// ids per player, and the on-sale item ids of the shop. Every reset of the
// engine empties them.

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "Data/User/FirstPurchaseGiftData.h"
#include "Data/User/GoldStoreDepositData.h"
#include "Data/User/OnlinePrizeData.h"
#include "Data/User/UserData.h"

class UserDataManager {
public:
    // The process-wide instance, made once on first call from any thread;
    // null only when it could not be allocated.
    static UserDataManager* getInstance();

    UserDataManager(const UserDataManager&) = delete;
    UserDataManager& operator=(const UserDataManager&) = delete;

    // The account record; empty before the server has sent one.
    std::shared_ptr<UserData> getUserData() const;
    void setUserData(std::shared_ptr<UserData> userData);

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
    // The online prize; empty after a reset until the next prize answer.
    std::shared_ptr<OnlinePrizeData> getOnlinePrizeData() const;
    void addOnlinePrizeData(const engine::ValueMap& record);
    // The push switch of each notification kind (0, 1 or 2).
    std::map<int, int> getNotificationSettings() const;
    // The switch of the kind; 2 when none is held.
    int getNotificationSetting(int kind) const;
    void setNotificationSetting(int kind, int value);
    // Replaces the item boxes by the list's value maps, keyed by "item_id"
    // (entries without it are skipped).
    void addItemBoxes(const engine::ValueVector& list);
    // The box of the item; empty when none is held.
    engine::ValueMap getItemBox(int itemId) const;

    // Replaces the user's favourite item ids by the integers of "favorites"
    // (none when absent) and, when "on_sale_ids" is present, the user's
    // on-sale item ids by its integers.
    void doAddGiftFavorites(const std::string& userId, const engine::ValueMap& model);
    // doAddGiftFavorites for the answer's "target_uid", when not empty.
    void addGiftFavorites(const engine::ValueMap& answer);
    // doAddGiftFavorites for the player's own id.
    void addMyGiftFavorites(const engine::ValueMap& model);
    std::set<int> getGiftFavorites(const std::string& userId) const;
    std::set<int> getGiftOnSaleIds(const std::string& userId) const;

    // Replaces the shop's on-sale item ids by the integers of the answer's
    // "on_sale_ids"; without the key nothing changes.
    void addOnSaleItemIds(const engine::ValueMap& answer);
    std::set<int> getOnSaleItemIds() const;

    void resetAllData();

private:
    UserDataManager();
    static void initInstance();

    mutable std::mutex mutex_;
    std::shared_ptr<UserData> userData_;
    std::shared_ptr<FirstPurchaseGiftData> firstPurchaseGiftData_;
    std::shared_ptr<GoldStoreDepositData> depositData_;
    std::shared_ptr<OnlinePrizeData> onlinePrizeData_;
    std::map<int, int> notificationSettings_;
    std::map<int, engine::ValueMap> itemBoxes_;
    std::map<std::string, std::set<int>> giftFavorites_;
    std::map<std::string, std::set<int>> giftOnSaleIds_;
    std::set<int> onSaleItemIds_;
};

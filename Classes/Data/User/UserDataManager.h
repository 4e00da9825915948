#pragma once
// The player's account-level extras: the account record and the first-purchase
// offer. Every reset of the engine empties both.

#include <map>
#include <memory>
#include <mutex>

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
    // The online prize; empty after a reset until the next prize answer.
    std::shared_ptr<OnlinePrizeData> getOnlinePrizeData() const;
    void addOnlinePrizeData(const engine::ValueMap& record);
    // The push switch of each notification kind (0, 1 or 2).
    std::map<int, int> getNotificationSettings() const;
    // The switch of the kind; 2 when none is held.
    int getNotificationSetting(int kind) const;
    void setNotificationSetting(int kind, int value);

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
};

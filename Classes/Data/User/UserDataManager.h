#pragma once
// The player's account-level extras: the account record, the first-purchase
// offer and the gold store's deposit, and the switches the player's effects
// turn on. Every reset of the engine empties the records.

#include <memory>
#include <mutex>

#include "Data/User/FirstPurchaseGiftData.h"
#include "Data/User/GoldStoreDepositData.h"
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

    // The gold store's deposit; empty until the first answer.
    std::shared_ptr<GoldStoreDepositData> getDepositData() const;
    // Refills the deposit in place (made on first use).
    void addDepositData(const engine::ValueMap& record);

    // Gift sending is on: the player's effect 6 above 0.
    bool isGiftModeOpen() const;
    // The casino's intermediate mode is open: the player's effect 15 above 0.
    bool isLotteryIntermediateOpen() const;

    void resetAllData();

private:
    UserDataManager();
    static void initInstance();

    mutable std::mutex mutex_;
    std::shared_ptr<UserData> userData_;
    std::shared_ptr<FirstPurchaseGiftData> firstPurchaseGiftData_;
    std::shared_ptr<GoldStoreDepositData> depositData_;
};

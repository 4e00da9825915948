#pragma once
// The player's account-level extras. For now only the account record; every
// reset of the engine empties it.

#include <memory>
#include <mutex>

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

    void resetAllData();

private:
    UserDataManager() = default;
    static void initInstance();

    mutable std::mutex mutex_;
    std::shared_ptr<UserData> userData_;
};

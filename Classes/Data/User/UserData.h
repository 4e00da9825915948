#pragma once
// The player's account record as the server last sent it (the login's
// "user" map): the account id, the registration stamp and the purchase
// figures the service bridges and the building table read.
// GL thread: the login answer fills it; screens and the service bridges read it. No lock.

#include <cstdint>
#include <string>

#include "base/Value.h"

class UserData {
public:
    UserData() = default;

    std::string getId() const;
    void setId(std::string id);
    // As the server stamps it; only carried.
    int64_t getRegisterTime() const;
    void setRegisterTime(int64_t registerTime);
    // The player's total purchase amount.
    double getPurchaseSum() const;
    void setPurchaseSum(double purchaseSum);
    // The highest price of a single purchase the player has made.
    double getPurchasePriceMax() const;
    void setPurchasePriceMax(double purchasePriceMax);

    // Sets every field: "id", "register_time", "purchase_sum",
    // "purchase_price_max", each its default when absent.
    void fromValueMap(const engine::ValueMap& record);

private:
    std::string id_;
    int64_t registerTime_ = 0;
    double purchaseSum_ = 0.0;
    double purchasePriceMax_ = 0.0;
};

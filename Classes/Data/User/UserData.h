#pragma once
// The player's account record as the server last sent it. For now only the
// facts the service bridges and the building table read.

#include <cstdint>

class UserData {
public:
    UserData() = default;

    int64_t getRegisterTime() const;
    void setRegisterTime(int64_t registerTime);
    // The player's total purchase amount.
    double getPurchaseSum() const;
    void setPurchaseSum(double purchaseSum);
    // The highest price of a single purchase the player has made.
    double getPurchasePriceMax() const;
    void setPurchasePriceMax(double purchasePriceMax);

private:
    int64_t registerTime_ = 0;
    double purchaseSum_ = 0.0;
    double purchasePriceMax_ = 0.0;
};

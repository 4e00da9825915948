#pragma once
// The player's account record as the server last sent it. For now only the
// two facts the service bridges read.

#include <cstdint>

class UserData {
public:
    UserData() = default;

    int64_t getRegisterTime() const;
    void setRegisterTime(int64_t registerTime);
    // The player's total purchase amount.
    double getPurchaseSum() const;
    void setPurchaseSum(double purchaseSum);

private:
    int64_t registerTime_ = 0;
    double purchaseSum_ = 0.0;
};

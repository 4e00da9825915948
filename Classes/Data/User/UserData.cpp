#include "Data/User/UserData.h"

int64_t UserData::getRegisterTime() const { return registerTime_; }
void UserData::setRegisterTime(int64_t registerTime) { registerTime_ = registerTime; }
double UserData::getPurchaseSum() const { return purchaseSum_; }
void UserData::setPurchaseSum(double purchaseSum) { purchaseSum_ = purchaseSum; }
double UserData::getPurchasePriceMax() const { return purchasePriceMax_; }
void UserData::setPurchasePriceMax(double purchasePriceMax) { purchasePriceMax_ = purchasePriceMax; }

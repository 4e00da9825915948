/*
 * Holds the account id, registration stamp and purchase figures, and refills them together from
 * one server map.
 */
#include "Data/User/UserData.h"

#include <utility>

#include "Constants/ValueMapUtils.h"

std::string UserData::getId() const { return id_; }
void UserData::setId(std::string id) { id_ = std::move(id); }
int64_t UserData::getRegisterTime() const { return registerTime_; }
void UserData::setRegisterTime(int64_t registerTime) { registerTime_ = registerTime; }
double UserData::getPurchaseSum() const { return purchaseSum_; }
void UserData::setPurchaseSum(double purchaseSum) { purchaseSum_ = purchaseSum; }
double UserData::getPurchasePriceMax() const { return purchasePriceMax_; }
void UserData::setPurchasePriceMax(double purchasePriceMax) { purchasePriceMax_ = purchasePriceMax; }

// Nothing of the previous record survives: a map with only "id" leaves the stamp and both purchase
// figures at 0, so changing a single value calls for its setter instead.
void UserData::fromValueMap(const engine::ValueMap& record) {
    setId(try_get_name_value(record, "id", ""));
    setRegisterTime(try_get_longlong_value(record, "register_time", 0));
    setPurchaseSum(try_get_double_value(record, "purchase_sum", 0.0));
    setPurchasePriceMax(try_get_double_value(record, "purchase_price_max", 0.0));
}

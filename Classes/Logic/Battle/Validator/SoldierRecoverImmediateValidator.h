#pragma once
// Healing wounded soldiers at once for diamonds: a request that is not empty,
// no kind above its injured count, a total within the capacity, and a balance
// that pays the price of the missing healing resources and the healing time,
// which validate keeps (also after a refusal on diamonds). A kind that is not
// injured counts as 0 injured; one without a unit config costs nothing (both
// logged as assertions). A local object of its caller; GL thread.

#include <string>
#include <unordered_map>

#include "Logic/Validator/RequestValidator.h"

class SoldierRecoverImmediateValidator : public RequestValidator {
public:
    // Soldier id -> count to heal.
    using Soldiers = std::unordered_map<int, int>;

    SoldierRecoverImmediateValidator() = default;
    ~SoldierRecoverImmediateValidator() override = default;

    bool validate() override;
    virtual Soldiers getSoldiers() const;
    virtual void setSoldiers(Soldiers soldiers);
    virtual double getDiamond() const;

private:
    Soldiers soldiers_;
    double diamond_ = 0.0;
};

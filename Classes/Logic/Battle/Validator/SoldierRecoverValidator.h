#pragma once
// Healing wounded soldiers in the hospital: a request that is not empty, no
// kind above its injured count (kinds not injured are skipped), and a total
// within the hospital's capacity. A local object of its caller; GL thread.

#include <string>
#include <unordered_map>

#include "Logic/Validator/RequestValidator.h"

class SoldierRecoverValidator : public RequestValidator {
public:
    // Soldier id -> count to heal.
    using Soldiers = std::unordered_map<int, int>;

    SoldierRecoverValidator() = default;
    ~SoldierRecoverValidator() override = default;

    bool validate() override;
    virtual Soldiers getSoldiers() const;
    virtual void setSoldiers(Soldiers soldiers);

private:
    Soldiers soldiers_;
};

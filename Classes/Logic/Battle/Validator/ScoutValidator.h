#pragma once
// Scouting a world tile: an idle march, a loaded tile that is not protected,
// and gold for the scout cost. A local object of its caller; GL thread.

#include <cstdint>
#include <string>

#include "Logic/Validator/RequestValidator.h"

class ScoutValidator : public RequestValidator {
public:
    ScoutValidator() = default;
    ~ScoutValidator() override = default;

    bool validate() override;
    virtual int64_t getTileDataId() const;
    virtual void setTileDataId(int64_t tileDataId);
    // Gold.
    virtual double getScoutCost() const;
    virtual void setScoutCost(double scoutCost);

private:
    int64_t tileDataId_ = 0;
    double scoutCost_ = 0.0;
};

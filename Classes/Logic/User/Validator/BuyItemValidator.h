#pragma once
// An item bought with gems: the item has a row with a price above 0, the
// count is above 0, and the city's gems pay price times count.
// A local object of its caller; GL thread.

#include "Logic/Validator/RequestValidator.h"

class BuyItemValidator : public RequestValidator {
public:
    static constexpr const char* kConfigInvalid = "item config invalid";
    static constexpr const char* kNumEmpty = "item num empty";
    static constexpr const char* kTooFewGems = "W203005";

    bool validate() override;
    virtual int getItemId() const;
    virtual void setItemId(int itemId);
    virtual int getItemNums() const;
    virtual void setItemNums(int itemNums);

private:

    int itemId_ = 0;
    int itemNums_ = 0;
};

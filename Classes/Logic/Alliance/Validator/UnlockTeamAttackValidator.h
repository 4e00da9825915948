#pragma once
// Opening a further slot of a rally (war type 2) of the player's alliance
// with an item the player holds. A local object of its caller; GL thread.

#include "Logic/Alliance/Validator/TeamWarValidator.h"

class UnlockTeamAttackValidator : public TeamWarValidator {
public:
    virtual int getItemId() const { return itemId_; }
    virtual void setItemId(int itemId) { itemId_ = itemId; }
    virtual int getItemCount() const { return itemCount_; }
    virtual void setItemCount(int itemCount) { itemCount_ = itemCount; }

    // Failures, in the order tested: "war data invalid", "war data type
    // invalid", "not same alliance" and "not enough item" (no stack of the
    // item, or a count below 1; the stack's quantity is not compared).
    bool validate() override;

private:
    int itemId_ = 0;
    int itemCount_ = 0;
};

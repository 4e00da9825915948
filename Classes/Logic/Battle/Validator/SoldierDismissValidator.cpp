/*
 * Compares the requested count with the player's record for the kind set beforehand, and changes
 * no troop numbers itself.
 */
#include "Logic/Battle/Validator/SoldierDismissValidator.h"

#include <memory>

#include "Data/Battle/BarrackData.h"
#include "Data/GameUser.h"

int SoldierDismissValidator::getId() const { return id_; }
void SoldierDismissValidator::setId(int id) { id_ = id; }
int SoldierDismissValidator::getNums() const { return nums_; }
void SoldierDismissValidator::setNums(int nums) { nums_ = nums; }

bool SoldierDismissValidator::validate() {
    if (nums_ <= 0) return refuse("soldier nums empty");
    // Only what the player owns can go; a kind without a record owns none.
    const std::shared_ptr<BarrackData> record = GameUser::getInstance()->getBarrackData(id_);
    // nums_ is at least 1 here, so an owned count of 0 refuses. With 30 owned, 30 passes and 31
    // does not.
    const int owned = record ? record->getSoldierNums() : 0;
    if (nums_ > owned) return refuse("soldier num invalid");
    return true;
}

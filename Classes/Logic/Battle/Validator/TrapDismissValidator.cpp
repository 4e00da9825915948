#include "Logic/Battle/Validator/TrapDismissValidator.h"

#include <memory>

#include "Data/Battle/TrapData.h"
#include "Data/GameUser.h"

int TrapDismissValidator::getId() const { return id_; }
void TrapDismissValidator::setId(int id) { id_ = id; }
int TrapDismissValidator::getNums() const { return nums_; }
void TrapDismissValidator::setNums(int nums) { nums_ = nums; }

bool TrapDismissValidator::validate() {
    if (nums_ <= 0) return refuse("trap nums empty");
    // Only what the player owns can go; a kind without a record owns none.
    const std::shared_ptr<TrapData> record = GameUser::getInstance()->getTrapData(id_);
    const int owned = record ? record->getTrapNums() : 0;
    if (nums_ > owned) return refuse("trap num invalid");
    return true;
}

/*
 * Tests the portrait's range first and leaves the payment to the shared paid_change rule, so a bad
 * portrait is reported before any payment problem.
 */
#include "Logic/User/Validator/ModifyHeadValidator.h"

#include "Logic/User/Validator/PaidChangeRule.h"

int ModifyHeadValidator::getHead() const { return head_; }
void ModifyHeadValidator::setHead(int head) { head_ = head; }
int ModifyHeadValidator::getHeadsCount() const { return headsCount_; }
void ModifyHeadValidator::setHeadsCount(int headsCount) { headsCount_ = headsCount; }
int ModifyHeadValidator::getItemId() const { return itemId_; }
void ModifyHeadValidator::setItemId(int itemId) { itemId_ = itemId; }
bool ModifyHeadValidator::getUseItem() const { return useItem_; }
void ModifyHeadValidator::setUseItem(bool useItem) { useItem_ = useItem; }

bool ModifyHeadValidator::validate() {
    // With 8 heads, 1 and 8 pass while 0 and 9 fail. A count left at 0 refuses every head.
    if (head_ < 1 || head_ > headsCount_) {
        fail("head id invalid");
        return false;
    }
    if (const auto text = paid_change::refusal(itemId_, useItem_, "W100005")) {
        fail(*text);
        return false;
    }
    return true;
}

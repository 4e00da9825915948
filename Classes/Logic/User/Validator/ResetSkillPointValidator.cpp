/*
 * Maps the reset type to its item and hands the decision to the shared paid-change rule, so type
 * and payment way must be set before validate().
 */
#include "Logic/User/Validator/ResetSkillPointValidator.h"

#include "Logic/User/Validator/PaidChangeRule.h"

int ResetSkillPointValidator::getType() const { return type_; }
void ResetSkillPointValidator::setType(int type) { type_ = type; }
bool ResetSkillPointValidator::getUseItem() const { return useItem_; }
void ResetSkillPointValidator::setUseItem(bool useItem) { useItem_ = useItem; }

int ResetSkillPointValidator::resetItemOf(int type) { return type == 0 ? 1000050 : 1000051; }

bool ResetSkillPointValidator::validate() {
    // A filled optional means refusal, so entering this branch is the failing case.
    if (const auto text = paid_change::refusal(resetItemOf(type_), useItem_, "item invalid")) {
        fail(*text);
        return false;
    }
    return true;
}

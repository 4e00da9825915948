/*
 * Delegates to the base's own-march check, with leadership as the extra condition.
 */
#include "Logic/Alliance/Validator/DismissTeamAttackValidator.h"

#include "Data/World/MarchQueue.h"

bool DismissTeamAttackValidator::validate() { return validateOwnMarch(&MarchQueue::isLeader, "not team leader"); }

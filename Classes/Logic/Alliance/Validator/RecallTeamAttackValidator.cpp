/*
 * Lets a rally member's own busy march be recalled.
 */
#include "Logic/Alliance/Validator/RecallTeamAttackValidator.h"

#include "Data/World/MarchQueue.h"

bool RecallTeamAttackValidator::validate() { return validateOwnMarch(&MarchQueue::isMember, "not team member"); }

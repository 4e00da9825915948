/*
 * Leaves the whole decision to validateSide, given what rallyAttackers returns.
 */
#include "Logic/Alliance/Validator/JoinTeamAttackValidator.h"

bool JoinTeamAttackValidator::validate() { return validateSide(rallyAttackers()); }

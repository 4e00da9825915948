/*
 * Checks the rally first, then that the player holds the item for a further slot.
 */
#include "Logic/Alliance/Validator/UnlockTeamAttackValidator.h"

#include "Data/GameUser.h"

bool UnlockTeamAttackValidator::validate() {
    if (!validateWar(rallyAttackers())) return false;
    GameUser* user = GameUser::getInstance();
    if (user == nullptr || !user->getItem(itemId_) || itemCount_ < 1) return refuse("not enough item");
    return true;
}

#pragma once
// Joining an alliance rally (war type 2) of the player's alliance. A local
// object of its caller; GL thread.

#include "Logic/Alliance/Validator/TeamWarValidator.h"

class JoinTeamAttackValidator : public TeamWarValidator {
public:
    // Failures, in the order tested: "war data invalid", "war data type
    // invalid", "not same alliance", "has join the same war", "W101001" (no
    // idle march) and "reaches team attack troop max".
    bool validate() override;
};

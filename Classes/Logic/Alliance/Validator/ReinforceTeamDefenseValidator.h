#pragma once
// Reinforcing the team defence (war types 4, 5, 6) around a member of the
// player's alliance. A local object of its caller; GL thread.

#include "Logic/Alliance/Validator/TeamWarValidator.h"

class ReinforceTeamDefenseValidator : public TeamWarValidator {
public:
    // Failures, in the order tested: "war data invalid", "war data type
    // invalid", "not same alliance", "has join the same war", "W101001" (no
    // idle march) and "reaches team defense troop max".
    bool validate() override;
};

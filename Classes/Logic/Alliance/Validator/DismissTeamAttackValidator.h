#pragma once
// Disbanding a rally (war type 2) of the player's alliance that the player
// leads. A local object of its caller; GL thread.

#include "Logic/Alliance/Validator/TeamWarValidator.h"

class DismissTeamAttackValidator : public TeamWarValidator {
public:
    // Failures, in the order tested: "war data invalid", "war data type
    // invalid", "not same alliance", "not join the same war", "queue status
    // invalid" (the march is not busy) and "not team leader".
    bool validate() override;
};

/*
 * Checks that a player can join a rally by giving the shared side check the attackers' accessors.
 */
#include "Logic/World/Validator/JoinTeamAttackValidator.h"

#include "Data/Alliance/AllianceWarData.h"

bool JoinTeamAttackValidator::validate() {
    // The lambdas capture nothing, so they convert to the plain function pointers of Side.
    static const Side kAttackers{
        [](const AllianceWarData& war) { return war.isTeamRally(); },
        [](const AllianceWarData& war) { return war.getAttackerAllianceId(); },
        [](const AllianceWarData& war) { return war.getAttackerTroopsTotal(); },
        [](const AllianceWarData& war) { return war.getAttackerTroopsMax(); },
        "reaches team attack troop max",
    };
    return validateSide(kAttackers);
}

/*
 * Runs the shared join checks with the defenders' side of a war plugged in.
 */
#include "Logic/Alliance/Validator/ReinforceTeamDefenseValidator.h"

#include "Data/Alliance/AllianceWarData.h"

bool ReinforceTeamDefenseValidator::validate() {
    // Captureless lambdas convert to the plain function pointers of Side, so the table holds no
    // state.
    static const Side kDefenders{
        [](const AllianceWarData& war) { return war.isTeamDefense(); },
        [](const AllianceWarData& war) { return war.getDefenderAllianceId(); },
        [](const AllianceWarData& war) { return war.getDefenderTroopsTotal(); },
        [](const AllianceWarData& war) { return war.getDefenderTroopsMax(); },
        "reaches team defense troop max",
    };
    return validateSide(kDefenders);
}

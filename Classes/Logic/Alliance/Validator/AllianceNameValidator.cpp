/*
 * Checks an alliance name against the shared name rule.
 */
#include "Logic/Alliance/Validator/AllianceNameValidator.h"

#include "Logic/Alliance/Validator/AllianceNameRule.h"

bool AllianceNameValidator::validate() {
    static const std::regex kPattern("[a-zA-Z0-9\\s]+", std::regex::ECMAScript);
    // " My Clan " is trimmed to 7 bytes and passes; "A-Team" fails on the dash.
    if (passesAllianceNameRule(allianceName_, 3, 20, kPattern)) return true;
    fail("108514");
    return false;
}

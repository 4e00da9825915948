/*
 * Checks an alliance short name against the shared name rule.
 */
#include "Logic/Alliance/Validator/AllianceShortNameValidator.h"

#include "Logic/Alliance/Validator/AllianceNameRule.h"

bool AllianceShortNameValidator::validate() {
    static const std::regex kPattern("[a-zA-Z0-9\\.\\,\\?\\:\\@\\!\\*\\&\\~\\#\\$\\%\\^\\+\\-\\=\\|]+",
                                     std::regex::ECMAScript);
    // "A+B" passes with 3 bytes; "A B" has 3 bytes too but fails on the space.
    if (passesAllianceNameRule(allianceShortName_, 3, 4, kPattern)) return true;
    fail("120048");
    return false;
}

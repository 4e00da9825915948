// The length and confirmation checks of the passwords typed into the account forms.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "Logic/Account/Validator/PasswordValidator.h"

namespace {

// Runs the password validator through a table of password and confirmation pairs, then checks its
// starting values and the log line of a failure. Each case sets the two texts and the confirm
// switch before validate(), then reads the outcome from its result and from getText(). Length is
// judged first, so a short password reports W102004 even when the confirmation differs too;
// W102003 is left for passwords of 8 to 128 bytes.
struct PasswordCase {
    const char* label;
    std::string password;
    std::string confirmation;
    bool confirm;
    std::string failure;  // empty: passes
};

TEST(PasswordValidatorTest, LengthComesFirstThenTheConfirmation) {
    const std::string eight(8, 'p');
    // Each character takes two bytes, so six of them make 12 and pass the minimum of 8; a count of
    // characters would refuse them.
    const std::string twoByteSix = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";  // six characters, 12 bytes
    const std::vector<PasswordCase> cases = {
        {"8 bytes", eight, eight, true, ""},
        {"128 bytes", std::string(128, 'p'), std::string(128, 'p'), true, ""},
        {"7 bytes", std::string(7, 'p'), std::string(7, 'p'), true, "W102004"},
        {"129 bytes", std::string(129, 'p'), std::string(129, 'p'), true, "W102004"},
        {"empty", "", "", true, "W102004"},
        {"7 bytes, differing confirmation", std::string(7, 'p'), "other", true, "W102004"},
        {"differing confirmation", eight, "pppppppq", true, "W102003"},
        {"empty confirmation", eight, "", true, "W102003"},
        {"case differs", "Password", "password", true, "W102003"},
        {"trailing blank in the confirmation", eight, eight + " ", true, "W102003"},
        {"no confirming, differing confirmation", eight, "other", false, ""},
        {"no confirming, still too short", "short", "short", false, "W102004"},
        {"multi-byte counted by bytes", twoByteSix, twoByteSix, true, ""},
        {"embedded zero byte", std::string("pass\0word", 9), std::string("pass\0word", 9), true, ""},
        {"zero byte differs", std::string("pass\0word", 9), std::string("pass\0wore", 9), true, "W102003"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // A new validator for each case keeps the text of an earlier failure out of the next one.
        PasswordValidator validator;
        validator.setPassword(c.password);
        validator.setConfirmPassword(c.confirmation);
        validator.setDoConfirmPassword(c.confirm);
        EXPECT_EQ(validator.validate(), c.failure.empty());
        EXPECT_EQ(validator.getText(), c.failure);
    }
}

TEST(PasswordValidatorTest, StartsEmptyAndConfirmingAndLogsAFailure) {
    PasswordValidator validator;
    EXPECT_EQ(validator.getPassword(), "");
    EXPECT_EQ(validator.getConfirmPassword(), "");
    EXPECT_TRUE(validator.getDoConfirmPassword());

    // Set beforehand so that the empty icon after validate() shows that a failure clears it.
    validator.setIcon("previous_icon");
    validator.setPassword("longenough");
    validator.setConfirmPassword("different!");
    LogCapture log;
    EXPECT_FALSE(validator.validate());
    EXPECT_EQ(validator.getIcon(), "");
    EXPECT_EQ(validator.getText(), "W102003");
    // The two blanks stand around the empty icon.
    EXPECT_TRUE(log.contains("error: icon  text W102003"));
}

}  // namespace

// The alliance name and short name checks: byte lengths after trimming, the
// characters allowed, the text key of a refusal with its empty icon and log
// line, and the trimmed text kept.
#include <gtest/gtest.h>

#include <string>

#include "LogCapture.h"
#include "Logic/Alliance/Validator/AllianceNameValidator.h"
#include "Logic/Alliance/Validator/AllianceShortNameValidator.h"

namespace {

// One row of a name table, filled by position. The typed and kept texts are std::string rather
// than char pointers, so a row can build its text, as the 20 and 21 byte rows do.
struct NameCase {
    const char* what;
    std::string typed;
    // What the validator holds after validate.
    std::string kept;
    bool passes;
};

// Runs each row on a new validator, so nothing carries over from the row before. The setter and
// getter come in as member pointers because the two validators name theirs differently; apart from
// that pair, a validator needs just the text, icon and validate members used here.
template <typename Validator, typename Set, typename Get>
void expectNameCases(const NameCase* cases, size_t count, Set set, Get get, const std::string& key) {
    for (size_t i = 0; i < count; ++i) {
        const NameCase& c = cases[i];
        SCOPED_TRACE(c.what);
        Validator validator;
        // A value to start from: a pass must leave it alone and a refusal must empty it, which an
        // icon that began empty could not show.
        validator.setIcon("before");
        (validator.*set)(c.typed);
        LogCapture log;
        EXPECT_EQ(validator.validate(), c.passes);
        // Compared on refusals too: " ab " is refused, yet the validator then holds the trimmed
        // "ab".
        EXPECT_EQ((validator.*get)(), c.kept);
        if (c.passes) {
            EXPECT_EQ(validator.getText(), "");
            EXPECT_EQ(validator.getIcon(), "before");
            continue;
        }
        EXPECT_EQ(validator.getText(), key);
        EXPECT_EQ(validator.getIcon(), "");
        // The two spaces between "icon" and "text" are the empty icon's place in the line.
        EXPECT_TRUE(log.contains("error: icon  text " + key));
    }
}

}  // namespace

// The length counts after trimming: "  ab1 \t" is 7 bytes typed and 3 kept, so it passes. The
// accented name is 5 bytes, well inside 3 to 20, so it is its characters that refuse it.
TEST(AllianceNameValidatorTest, ANameIsThreeToTwentyBytesOfLettersDigitsAndSpaces) {
    const NameCase cases[] = {
        {"three letters and digits, padded", "  ab1 \t", "ab1", true},
        {"inner spaces", "Red Army 7", "Red Army 7", true},
        {"two letters and a space", "a b", "a b", true},
        {"two characters", "ab", "ab", false},
        {"two after trimming", " ab ", "ab", false},
        {"exactly 20 bytes", std::string(20, 'x'), std::string(20, 'x'), true},
        {"21 bytes", std::string(21, 'x'), std::string(21, 'x'), false},
        {"an underscore", "red_army", "red_army", false},
        {"a hyphen", "red-army", "red-army", false},
        {"a letter outside ASCII", "Caf\xC3\xA9", "Caf\xC3\xA9", false},
        {"a full stop", "red.army", "red.army", false},
        {"empty", "", "", false},
        {"white space only", " \t\n ", "", false},
    };
    expectNameCases<AllianceNameValidator>(cases, sizeof(cases) / sizeof(cases[0]),
                                           &AllianceNameValidator::setAllianceName,
                                           &AllianceNameValidator::getAllianceName, "108514");
}

// The accented row is 3 bytes and "a b" is 3 as well, both of an allowed length, so these rows
// test the character set. Unlike in the long name, an inner space is refused and a full stop
// passes.
TEST(AllianceNameValidatorTest, AShortNameIsThreeOrFourBytesOfLettersDigitsAndMarks) {
    const NameCase cases[] = {
        {"three letters, padded", " RdA ", "RdA", true},
        {"four digits", "2024", "2024", true},
        {"a full stop between two letters", "a.b", "a.b", true},
        {"a space between two letters", "a b", "a b", false},
        {"five allowed characters", "abcde", "abcde", false},
        {"two characters", "ab", "ab", false},
        {"an underscore", "ab_", "ab_", false},
        {"a letter outside ASCII", "a\xC3\xA9", "a\xC3\xA9", false},
        {"empty", "", "", false},
    };
    expectNameCases<AllianceShortNameValidator>(cases, sizeof(cases) / sizeof(cases[0]),
                                                &AllianceShortNameValidator::setAllianceShortName,
                                                &AllianceShortNameValidator::getAllianceShortName, "120048");
}

TEST(AllianceNameValidatorTest, EveryOneOfTheSeventeenMarksPassesAShortName) {
    // Looping over a std::string, not the bare literal, keeps the literal's closing zero byte out
    // of the marks. With "ab" in front each short name is 3 bytes, the least allowed, so the mark
    // alone decides.
    for (char mark : std::string(".,?:@!*&~#$%^+-=|")) {
        const std::string shortName = std::string("ab") + mark;
        SCOPED_TRACE(shortName);
        AllianceShortNameValidator validator;
        validator.setAllianceShortName(shortName);
        EXPECT_TRUE(validator.validate());
    }
    // The same 3 byte shape with characters outside the set, so a refusal here cannot come from
    // the length.
    for (char other : std::string("_/\\()[]{}'\"<>;`")) {
        const std::string shortName = std::string("ab") + other;
        SCOPED_TRACE(shortName);
        AllianceShortNameValidator validator;
        validator.setAllianceShortName(shortName);
        EXPECT_FALSE(validator.validate());
    }
}

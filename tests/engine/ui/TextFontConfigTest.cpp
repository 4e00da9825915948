/*
 * Checks which font the configuration picks for a font name, a size and the current language. A
 * listed language leads to the bitmap font tables and any other to the system font tables, each
 * with a default for names it lacks. The configuration is one shared instance that outlives a
 * test, so each test fills it through configureAsTheGame before asking choose().
 */
#include "ui/TextFontConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Engine.h"

using engine::FontChoice;
using engine::TextFontConfig;

namespace {

// The configuration the game gives at launch.
void configureAsTheGame(TextFontConfig& config, const std::string& language) {
    // Whole tables are assigned, not added to, so entries left by an earlier test, such as "Odd",
    // are gone.
    config.setCurrentLanguageCode(language);
    config.defaultBMFontName = "fonts/font_arial.fnt";
    config.bmFontNames = {{"TrajanPro-Regular.ttf", "fonts/font_times.fnt"},
                          {"Thonburi-Bold", "fonts/font_times.fnt"},
                          {"Thonburi", "fonts/font_arial.fnt"}};
    config.bmFontLanguages = {{"en", "en"}, {"EN", "EN"}};
    config.bmFontSizes = {{"fonts/font_times.fnt", 30.0f}, {"fonts/font_arial.fnt", 20.0f}};
    config.defaultSystemFontName = "Arial";
    config.systemFontNames = {{"TrajanPro-Regular.ttf", "Times New Roman"},
                              {"Thonburi-Bold", "Times New Roman"},
                              {"Thonburi", "Arial"}};
}

// The last value is the scale from the font's native size to the wanted one: 24 / 30 = 0.8.
FontChoice bitmap(const std::string& font, float native, float size) {
    return FontChoice{true, font, native, size, size / native};
}
// A system font is made at the wanted size, so it has no native size and its scale stays 1.
FontChoice system(const std::string& font, float size) { return FontChoice{false, font, 0.0f, size, 1.0f}; }

}  // namespace

TEST(TextFontConfigTest, ALanguageListedForBitmapFontsPicksABitmapFontElseASystemFont) {
    struct Case {
        std::string language;
        std::string layoutFont;
        float size;
        FontChoice expected;
    };
    // "Unlisted.ttf" is in neither name table and takes the default of whichever branch the
    // language selects.
    const std::vector<Case> cases = {
        {"en", "Thonburi-Bold", 24, bitmap("fonts/font_times.fnt", 30, 24)},
        {"EN", "Thonburi-Bold", 24, bitmap("fonts/font_times.fnt", 30, 24)},
        {"en", "Thonburi", 18, bitmap("fonts/font_arial.fnt", 20, 18)},
        {"en", "Unlisted.ttf", 18, bitmap("fonts/font_arial.fnt", 20, 18)},
        {"de", "Thonburi-Bold", 24, system("Times New Roman", 24)},
        {"de", "Unlisted.ttf", 18, system("Arial", 18)},
        {"En", "Thonburi", 18, system("Arial", 18)},  // codes are matched exactly
        {"", "Thonburi", 18, system("Arial", 18)},
    };
    TextFontConfig& config = TextFontConfig::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language + " " + c.layoutFont);
        configureAsTheGame(config, c.language);
        EXPECT_EQ(config.choose(c.layoutFont, c.size), c.expected);
    }
}

TEST(TextFontConfigTest, ABitmapFontWithoutAUsableSizeTakesTwenty) {
    TextFontConfig& config = TextFontConfig::getInstance();
    configureAsTheGame(config, "en");
    // "Odd" names a font with no size entry and "Zero" one whose size is 0. Both fall back to 20,
    // giving a scale of 40 / 20 = 2 and keeping the zero out of the division.
    config.bmFontNames["Odd"] = "fonts/unsized.fnt";
    config.bmFontNames["Zero"] = "fonts/zero.fnt";
    config.bmFontSizes["fonts/zero.fnt"] = 0.0f;
    EXPECT_EQ(config.choose("Odd", 40), bitmap("fonts/unsized.fnt", 20, 40));
    EXPECT_EQ(config.choose("Zero", 40), bitmap("fonts/zero.fnt", 20, 40));
}

TEST(TextFontConfigTest, ResetEmptiesTheConfiguration) {
    TextFontConfig& config = TextFontConfig::getInstance();
    configureAsTheGame(config, "en");
    ASSERT_TRUE(config.usesBitmapFonts());
    // The reset empties the instance in place, so the reference taken before it still shows the
    // current state.
    engine::Engine::reset();
    EXPECT_EQ(config.getCurrentLanguageCode(), "");
    EXPECT_FALSE(config.usesBitmapFonts());
    EXPECT_TRUE(config.bmFontNames.empty() && config.bmFontSizes.empty() && config.systemFontNames.empty());
    // With no language listed the choice goes to the system branch, whose default name was emptied
    // as well; only the size comes through.
    EXPECT_EQ(config.choose("Thonburi", 18), system("", 18));
}

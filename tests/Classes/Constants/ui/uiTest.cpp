/*
 * Checks the text helpers against the English fixture texts: filling placeholders, grouping
 * coordinates, wording the age of a time stamp, and naming tiles and resources. The first group of
 * tests compares returned strings, while the second loads a widget tree and reads what the setters
 * leave in a text child. Both load the texts in SetUp through the LanguageConfig singleton, so
 * every lookup by key depends on that step. Tests about ages must also fix the server time first,
 * because the expected words are relative to it.
 */
#include "Constants/ui/ui.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "Config/LanguageConfig.h"
#include "LogCapture.h"
#include "UiStage.h"
#include "ui/Text.h"
#include "Data/GameUser.h"
#include "core/Clock.h"

namespace {

class LanguageTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/texts/en.properties");
    }

    // The server clock at `seconds`: the device clock 1000.5 s behind it.
    static void serverClockAt(int64_t seconds) {
        // Both halves are needed to give the time asked for: for 1000000 the device clock stands
        // at 999000000 ms, and the difference of 1000500 ms brings the sum to 1000000500 ms, which
        // is 1000000 in whole seconds.
        engine::Clock::useManualClock((seconds - 1000) * 1000);
        GameUser::getInstance()->setTimeDiff(1000500);  // the half second is cut
    }
};

}  // namespace

TEST_F(LanguageTextTest, ArgumentsFillTheirPlaceholders) {
    EXPECT_EQ(ui_get_string_with_arg_1("T_one", "x"), "[x]");
    // One argument fills one place only: the first {0} becomes x and the second is left standing.
    EXPECT_EQ(ui_get_string_with_arg_1("T_twice", "x"), "x and {0}");
    EXPECT_EQ(ui_get_string_with_arg_2("T_swapped", "a", "b"), "b before a");
    // Arguments go in one after the other, each into the first match of its number. The first
    // argument puts a literal {1} in front, so the second lands there and the text's own {1}
    // remains.
    EXPECT_EQ(ui_get_string_with_arg_2("T_two", "{1}", "w"), "w/{1}");
    EXPECT_EQ(ui_get_string_with_arg_3("T_three", "a", "b", "c"), "a,b,c");
    EXPECT_EQ(ui_get_string_with_arg_4("T_four", "a", "b", "c", "d"), "a-b-c-d");
    EXPECT_EQ(ui_get_string_with_arg_2("T_none", "a", "b"), "no places");
    // Fewer arguments than placeholders: the rest stay.
    EXPECT_EQ(ui_get_string_with_arg_1("T_four", "a"), "a-{1}-{2}-{3}");
    // A key without a text is filled like one.
    EXPECT_EQ(ui_get_string_with_arg_1("absent {0}", "x"), "absent x");
}

TEST_F(LanguageTextTest, PlayerNamesAreShownAsTheyAre) {
    // A name that is also a key, and names holding "|" or a placeholder.
    EXPECT_EQ(ui_get_string_with_arg_2("T_two", "900401", "Ann|Bo"), "900401/Ann|Bo");
    EXPECT_EQ(ui_get_string_with_arg_3("T_three", "a|b|c", "{", "}"), "a|b|c,{,}");
    // The same order at work over four arguments: {3} arrives as the first one, the two empty ones
    // leave only their dashes, and z then replaces the {3} that came in, not the one at the end.
    EXPECT_EQ(ui_get_string_with_arg_4("T_four", "{3}", "", "", "z"), "z---{3}");
}

TEST_F(LanguageTextTest, CoordinatesHaveThousandSeparators) {
    EXPECT_EQ(ui_get_coordinates_string(12, 1024, 5), "K:12 X:1,024 Y:5");
    EXPECT_EQ(ui_get_coordinates_string(-1, 0, 1000000), "K:-1 X:0 Y:1,000,000");
}

TEST_F(LanguageTextTest, TimeAgoCountsMinutesHoursOrDays) {
    serverClockAt(1000000);
    struct Case {
        int64_t stamp;
        const char* text;
    };
    // The age is the distance to 1000000 in whole units, rounded down, with minutes up to 3,599 s,
    // hours up to 86,399 s and days beyond. Stamp 996401 is 3,599 s old and gives 59 min, while
    // stamp 1 is 999,999 s old and gives 11 d. Zero and negative stamps have no text.
    const Case cases[] = {
        {999970, "1 min ago"},    // under a minute reads as one
        {999940, "1 min ago"},
        {1000000, "1 min ago"},
        {999881, "1 min ago"},    // 119 s
        {999880, "2 min ago"},
        {996401, "59 min ago"},
        {996400, "1 h ago"},
        {992801, "1 h ago"},      // 7,199 s
        {913601, "23 h ago"},
        {913600, "1 d ago"},
        {827201, "1 d ago"},      // 172,799 s
        {1000030, "1 min ago"},   // the future reads like the past
        {1172800, "2 d ago"},
        {1, "11 d ago"},
        {INT64_MAX, "106751991167289 d ago"},
        {0, ""},
        {-5, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ui_get_time_interval_string(c.stamp), c.text) << c.stamp;
}

TEST_F(LanguageTextTest, TimeAgoTextsCompare) {
    serverClockAt(1000000);
    // The ages are 30 s and 60 s, but both read as one minute, so it is the shown text that
    // decides and not the stamp.
    EXPECT_FALSE(ui_time_interval_is_different(999970, 999940));
    EXPECT_TRUE(ui_time_interval_is_different(999970, 996400));
    EXPECT_FALSE(ui_time_interval_is_different(0, -5));
    EXPECT_TRUE(ui_time_interval_is_different(0, 999970));
}

TEST_F(LanguageTextTest, ResourceAndTileNames) {
    struct Case {
        int value;
        const char* tile;
        const char* resource;
    };
    // The two names are looked up independently: 5 and 7 share a tile name but differ in resource,
    // and 8 has a resource without a tile. Values outside the table give empty strings.
    const Case cases[] = {
        {3, "", ""},           {4, "Forest", "Wood"},   {5, "Mine", "Iron"},    {6, "Farm", "Food"},
        {7, "Mine", "Silver"}, {8, "", "Gold"},          {9, "Quarry", "Stone"}, {10, "", ""},
        {-1, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ui_get_tile_type_name(c.value), c.tile) << c.value;
        EXPECT_EQ(ui_get_resource_name(c.value), c.resource) << c.value;
    }
}

namespace {

class TextChildTest : public UiStage {
protected:
    void SetUp() override {
        UiStage::SetUp();
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/texts/en.properties");
        root_ = load("texts");
        ASSERT_NE(root_, nullptr);
        text_ = ui_get_child_text(root_, "text_1");
        ASSERT_NE(text_, nullptr);
    }
    engine::Widget* root_ = nullptr;
    engine::Text* text_ = nullptr;
};

}  // namespace

TEST_F(TextChildTest, FilledTextsGoIntoTheNamedChild) {
    struct Case {
        // Kept as a callable so that the setter runs inside the loop, after the text has been
        // hidden again.
        std::function<void()> set;
        const char* shown;
    };
    const Case cases[] = {
        {[&] { ui_set_text_with_arg_1(root_, "text_1", "T_one", "Ann|Bo"); }, "[Ann|Bo]"},
        {[&] { ui_set_text_with_arg_2(root_, "text_1", "T_two", "900401", "w"); }, "900401/w"},
        {[&] { ui_set_text_with_arg_3(root_, "text_1", "T_three", "a", "b", "c"); }, "a,b,c"},
        {[&] { ui_set_coordinates(root_, "text_1", 12, 1024, 5); }, "K:12 X:1,024 Y:5"},
    };
    for (const Case& c : cases) {
        // Hiding the text before each call proves that the setter itself shows it, not the one
        // before.
        text_->setVisible(false);
        c.set();
        EXPECT_TRUE(text_->isVisible());
        EXPECT_EQ(text_->getString(), c.shown);
    }
}

TEST_F(TextChildTest, MissingOrWrongKindChildIsLoggedAndNothingChanges) {
    LogCapture log;
    ui_set_text_with_arg_1(root_, "absent", "T_one", "x");
    ui_set_text_with_arg_2(root_, "not_text", "T_two", "x", "y");
    ui_set_coordinates(nullptr, "text_1", 1, 2, 3);
    EXPECT_TRUE(log.contains("function:ui_set_text_with_arg_1 line:"));
    EXPECT_TRUE(log.contains("function:ui_set_text_with_arg_2 line:"));
    EXPECT_TRUE(log.contains("function:ui_set_coordinates line:"));
    // The child must still be empty and hidden, as loaded, which also covers the call with a null
    // root that named a real child.
    EXPECT_EQ(text_->getString(), "");
    EXPECT_FALSE(text_->isVisible());
}

TEST_F(TextChildTest, IntervalAgainstAWidgetIsNeverDifferent) {
    const int64_t stamp = 999970;
    // With a widget as second argument another overload is chosen, which answers false for a real
    // widget and for null alike.
    EXPECT_FALSE(ui_time_interval_is_different(stamp, root_));
    EXPECT_FALSE(ui_time_interval_is_different(stamp, static_cast<engine::Widget*>(nullptr)));
}

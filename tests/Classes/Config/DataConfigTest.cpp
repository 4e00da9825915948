#include "Config/DataConfig.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A row with k1..k100 holding 1..100 and tips for k1..k3.
engine::ValueMap fullRow() {
    engine::ValueMap row{{"id", engine::Value("march_speed")}};
    for (int n = 1; n <= 101; ++n) row["k" + std::to_string(n)] = engine::Value(std::to_string(n));
    for (int n = 1; n <= 3; ++n) row["k" + std::to_string(n) + "_tips"] = engine::Value("tip " + std::to_string(n));
    return row;
}

TEST(DataConfigTest, ValuesAreReadByPosition) {
    DataConfig config;
    config.fromValueMap(fullRow());
    EXPECT_EQ(config.getId(), "march_speed");
    struct Case {
        int position;
        double expected;
    };
    // k101 exists in the row but is never read.
    const std::vector<Case> cases = {{0, 1.0}, {1, 2.0}, {99, 100.0}, {100, 0.0}, {-1, 0.0}, {2147483647, 0.0}};
    for (const Case& c : cases) EXPECT_EQ(config.getValue(c.position), c.expected) << c.position;
    EXPECT_EQ(config.getValues().size(), 100u);
    EXPECT_EQ(config.getValue("k100"), 100.0);
    EXPECT_EQ(config.getValue("k101"), 0.0);
}

TEST(DataConfigTest, NumberingStopsAtTheFirstGap) {
    DataConfig config;
    config.fromValueMap({{"id", engine::Value("max_num")},
                         {"k1", engine::Value("1.5")},
                         {"k2", engine::Value(7)},
                         {"k4", engine::Value("4")},
                         {"k1_tips", engine::Value("a")},
                         {"k3_tips", engine::Value("c")}});
    EXPECT_EQ(config.getValue(0), 1.5);
    EXPECT_EQ(config.getValue(1), 7.0);
    EXPECT_EQ(config.getValue(3), 0.0);
    EXPECT_EQ(config.getValues().size(), 2u);
    EXPECT_EQ(config.getTip(0), "a");
    EXPECT_EQ(config.getTip(2), "");
    EXPECT_EQ(config.getTips().size(), 1u);
}

TEST(DataConfigTest, TipsWithoutValuesAreStillRead) {
    DataConfig config;
    config.fromValueMap({{"k1_tips", engine::Value("first")}, {"k2_tips", engine::Value("second")}});
    EXPECT_EQ(config.getId(), "");
    EXPECT_TRUE(config.getValues().empty());
    EXPECT_EQ(config.getTip(1), "second");
    EXPECT_EQ(config.getTip("k1_tips"), "first");
    EXPECT_EQ(config.getTip("k9_tips"), "");
    EXPECT_EQ(config.getTip(100), "");
}

TEST(DataConfigTest, ANonNumericValueTakesTheAccessorsConversion) {
    DataConfig config;
    config.fromValueMap({{"k1", engine::Value("abc")}, {"k2", engine::Value("12abc")}, {"k3", engine::Value("")}});
    EXPECT_EQ(config.getValues().size(), 3u);
    EXPECT_EQ(config.getValue(0), engine::Value("abc").asDouble());
    EXPECT_EQ(config.getValue(1), engine::Value("12abc").asDouble());
    EXPECT_EQ(config.getValue(2), 0.0);
}

TEST(DataConfigTest, TheIdCanBeSet) {
    DataConfig config;
    config.setId("quest_daily");
    EXPECT_EQ(config.getId(), "quest_daily");
}

}  // namespace

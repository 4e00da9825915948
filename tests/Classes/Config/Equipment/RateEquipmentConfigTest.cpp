/*
 * Checks how RateEquipmentConfig turns table rows of an id, six counts and six rates into records.
 * Each loading test builds complete rows with rateRow, changes or erases some keys, hands them to
 * readTableOfRows and then loads. Unlike a record with defaults, a row that lacks a key is refused
 * and reported in the log. The fixture empties the shared static records around each test.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include <set>
#include <string>
#include <vector>

#include "../TableLoads.h"
#include "Config/Equipment/RateEquipmentConfig.h"
#include "Constants/GuardedStep.h"
#include "LogCapture.h"

namespace {
// Builds a row with the thirteen keys, as text like a table's. Count n is n % 3 and rate n is n *
// 10, so for n = 5 the row has num5 "2" and rate5 "50".
engine::ValueMap rateRow(int id) {
    engine::ValueMap row{{"id", std::to_string(id)}};
    for (int n = 1; n <= 6; ++n) {
        row["num" + std::to_string(n)] = std::to_string(n % 3);
        row["rate" + std::to_string(n)] = std::to_string(n * 10);
    }
    return row;
}

class RateEquipmentConfigTest : public ::testing::Test {
protected:
    void SetUp() override { emptyTablesAtTheEngineReset(); }
    void TearDown() override { emptyTablesAtTheEngineReset(); }
};
}  // namespace

// 12.5 is exact in single precision and would not show a change of type. 0.1 is not: as a float it
// widens to about 0.1000000015, so reading it straight into a double would fail here.
TEST_F(RateEquipmentConfigTest, ReadsCountsAsIntegersAndRatesAsSinglePrecision) {
    engine::ValueMap row = rateRow(3);
    row["num1"] = "2";
    row["rate1"] = "12.5";
    row["rate2"] = "0.1";
    ASSERT_TRUE(readTableOfRows(RateEquipmentConfig::TABLE_NAME, {row}));
    RateEquipmentConfig::loadRateEquipmentConfig();
    const auto rate = RateEquipmentConfig::getRateEquipmentConfig(3);
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(rate->getNum1(), 2);
    EXPECT_EQ(rate->getNum2(), 2);
    EXPECT_EQ(rate->getNum3(), 0);
    EXPECT_EQ(rate->getNum6(), 0);
    EXPECT_EQ(rate->getRate1(), 12.5);
    EXPECT_EQ(rate->getRate2(), static_cast<double>(0.1f));
    EXPECT_NEAR(rate->getRate2(), 0.100000001490116, 1e-15);
    EXPECT_EQ(rate->getRate6(), 60.0);
    EXPECT_EQ(RateEquipmentConfig::getRateEquipmentConfig(4), nullptr);
}

// The two rows differ just in rate1, which tells the kept row from the dropped one.
TEST_F(RateEquipmentConfigTest, FirstRowOfAnIdStays) {
    engine::ValueMap a = rateRow(1);
    a["rate1"] = "1";
    engine::ValueMap b = rateRow(1);
    b["rate1"] = "2";
    ASSERT_TRUE(readTableOfRows(RateEquipmentConfig::TABLE_NAME, {a, b}));
    RateEquipmentConfig::loadRateEquipmentConfig();
    ASSERT_EQ(RateEquipmentConfig::getRateEquipmentConfigs().size(), 1u);
    EXPECT_EQ(RateEquipmentConfig::getRateEquipmentConfig(1)->getRate1(), 1.0);
}

// Each of the thirteen keys is required; a row without one is skipped with a
// line naming it, and every other row loads. One table holds a row lacking
// each key (the one without an id is filed under the empty id).
TEST_F(RateEquipmentConfigTest, ARowWithoutAKeyIsSkippedAndTheOthersLoad) {
    const char* keys[] = {"id",    "num1",  "num2",  "num3",  "num4",  "num5", "num6",
                          "rate1", "rate2", "rate3", "rate4", "rate5", "rate6"};
    std::vector<engine::ValueMap> bad;
    // Row i lacks keys[i] and has the id 100 + i, so the id in a log line tells which key must be
    // named. For example, 107 is the row without rate1.
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        bad.push_back(rateRow(100 + static_cast<int>(i)));
        bad.back().erase(keys[i]);
    }
    ASSERT_EQ(std::size(keys), 13u);
    // Good rows stand before, between and after the bad ones, so a load that stopped at the first
    // bad row would lose ids 2, 4 and 5.
    ASSERT_TRUE(readTableOfRows(RateEquipmentConfig::TABLE_NAME,
                                {rateRow(1), bad[0], bad[1], bad[2], bad[3], bad[4], bad[5], rateRow(2), bad[6], bad[7],
                                 bad[8], bad[9], bad[10], bad[11], bad[12], rateRow(4), rateRow(5)}));
    LogCapture log;
    EXPECT_TRUE(run_guarded("ConfigManager", [] { RateEquipmentConfig::loadRateEquipmentConfig(); }));
    std::set<int> held;
    for (const auto& entry : RateEquipmentConfig::getRateEquipmentConfigs()) held.insert(entry.first);
    EXPECT_EQ(held, (std::set<int>{1, 2, 4, 5}));
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        const std::string id = i == 0 ? "" : std::to_string(100 + i);
        EXPECT_TRUE(log.contains("RateEquipmentConfig skipped record " + id + ": no \"" + keys[i] + "\"")) << keys[i];
    }
    // The guarded step must end normally: a bad row is dealt with inside the load and leaves no
    // line under the guard's name.
    EXPECT_FALSE(log.contains("ConfigManager"));
}

TEST_F(RateEquipmentConfigTest, MissingTableLoadsNothing) {
    RateEquipmentConfig::loadRateEquipmentConfig();
    EXPECT_TRUE(RateEquipmentConfig::getRateEquipmentConfigs().empty());
}

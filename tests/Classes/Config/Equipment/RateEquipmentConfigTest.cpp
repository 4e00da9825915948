#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../TableRows.h"
#include "Config/Equipment/RateEquipmentConfig.h"
#include "Constants/GuardedStep.h"
#include "LogCapture.h"

namespace {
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
    void SetUp() override { RateEquipmentConfig::clearRateEquipmentConfigs(); }
    void TearDown() override { RateEquipmentConfig::clearRateEquipmentConfigs(); }
};
}  // namespace

TEST_F(RateEquipmentConfigTest, ReadsCountsAsIntegersAndRatesAsSinglePrecision) {
    engine::ValueMap row = rateRow(3);
    row["num1"] = "2";
    row["rate1"] = "12.5";
    row["rate2"] = "0.1";
    RateEquipmentConfig::loadRateEquipmentConfigFromTable(tableOfRows({row}));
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

TEST_F(RateEquipmentConfigTest, FirstRowOfAnIdStays) {
    engine::ValueMap a = rateRow(1);
    a["rate1"] = "1";
    engine::ValueMap b = rateRow(1);
    b["rate1"] = "2";
    const ConfigController::ConfigData rows = tableOfRows({a, b});
    const double first = rows.begin()->second.asValueMap().field("rate1").asDouble();
    RateEquipmentConfig::loadRateEquipmentConfigFromTable(rows);
    ASSERT_EQ(RateEquipmentConfig::getRateEquipmentConfigs().size(), 1u);
    EXPECT_EQ(RateEquipmentConfig::getRateEquipmentConfig(1)->getRate1(), first);
}

// Each of the thirteen keys is required; a row without one is skipped with a
// line naming it, and every other row loads.
TEST_F(RateEquipmentConfigTest, ARowWithoutAKeyIsSkippedAndTheOthersLoad) {
    const char* keys[] = {"id",    "num1",  "num2",  "num3",  "num4",  "num5", "num6",
                          "rate1", "rate2", "rate3", "rate4", "rate5", "rate6"};
    for (const char* key : keys) {
        SCOPED_TRACE(key);
        RateEquipmentConfig::clearRateEquipmentConfigs();
        engine::ValueMap bad = rateRow(3);
        bad.erase(key);
        LogCapture log;
        EXPECT_TRUE(run_guarded("ConfigManager", [&] {
            RateEquipmentConfig::loadRateEquipmentConfigFromTable(
                tableOfRows({rateRow(1), rateRow(2), bad, rateRow(4), rateRow(5)}));
        }));
        std::set<int> held;
        for (const auto& entry : RateEquipmentConfig::getRateEquipmentConfigs()) held.insert(entry.first);
        EXPECT_EQ(held, (std::set<int>{1, 2, 4, 5}));
        EXPECT_TRUE(log.contains("RateEquipmentConfig skipped record 2: no \"" + std::string(key) + "\""));
        EXPECT_FALSE(log.contains("ConfigManager"));
    }
}

TEST_F(RateEquipmentConfigTest, MissingTableLoadsNothing) {
    RateEquipmentConfig::loadRateEquipmentConfig();
    EXPECT_TRUE(RateEquipmentConfig::getRateEquipmentConfigs().empty());
}

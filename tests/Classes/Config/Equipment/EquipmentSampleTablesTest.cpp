/*
 * Checks that the sample tables for equipment, gems, materials and rates fit together and fit the
 * rules that read them. The fixture clears the static tables, loads the sample file and then fills
 * the four tables from it, in that order. The tests only read from them and name the row at fault
 * through its id.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include <set>
#include <string>

#include "../TableDatabaseFile.h"
#include "Config/ConfigController.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Equipment/RateEquipmentConfig.h"

namespace {
class EquipmentSampleTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        clearTables();
        ASSERT_TRUE(file.loadSample());
        EquipmentConfig::loadEquipmentConfig();
        GemConfig::loadGemConfig();
        MaterialDesc::loadMaterialDesc();
        RateEquipmentConfig::loadRateEquipmentConfig();
        // Skipping here keeps the test bodies from running on an empty table, where loops over the
        // recipes would pass without checking a row. TearDown still runs after a skip.
        if (EquipmentConfig::getEquipmentConfigs().empty()) GTEST_SKIP() << "no sample equipment rows";
    }
    void TearDown() override { clearTables(); }

    static void clearTables() {
        emptyTablesAtTheEngineReset();
    }

    TableDatabaseFile file;
};
}  // namespace

// Every recipe names material kinds that the material rows have, with a count
// for each; every effect has its value at every quality.
TEST_F(EquipmentSampleTablesTest, RecipesNameKnownMaterialKinds) {
    // Recipes name kinds and not material ids, so the kinds are gathered from the material rows
    // first.
    std::set<int> kinds;
    for (const auto& material : MaterialDesc::getMaterialDescs()) {
        kinds.insert(material.second->getType());
        EXPECT_GE(material.second->getColor(), 0);
        EXPECT_LE(material.second->getColor(), 5);
    }
    for (const auto& entry : EquipmentConfig::getEquipmentConfigs()) {
        SCOPED_TRACE(entry.first);
        const EquipmentConfig& config = *entry.second;
        EXPECT_EQ(config.getMaterial().size(), config.getNum().size());
        for (int kind : config.getMaterial()) EXPECT_EQ(kinds.count(kind), 1u) << kind;
        // Six qualities with one value for each effect: a recipe with two effects needs 12 values.
        // A shorter list would shift the index, which is computed from quality and effect
        // position.
        EXPECT_EQ(config.getValueIds().size(), 6 * config.getEffect().size());
    }
}

TEST_F(EquipmentSampleTablesTest, RateRowsCoverTheCommonPatternsAndSumToAHundred) {
    const auto rates = [](const std::map<int, int>& counts) {
        // A pattern without a row gives six zeros, so a sum of 100 also proves that the row
        // exists.
        float sum = 0;
        for (const auto& entry : EquipmentConfig::getEquipmentRates(counts)) sum += entry.second;
        return sum;
    };
    EXPECT_FLOAT_EQ(rates({{0, 2}, {1, 1}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}), 100.f);
    // Three pieces of quality 2 use the same row as three of quality 0, because the pattern starts
    // at the lowest quality used.
    EXPECT_FLOAT_EQ(rates({{0, 0}, {1, 0}, {2, 3}, {3, 0}, {4, 0}, {5, 0}}), 100.f);
    for (const auto& entry : RateEquipmentConfig::getRateEquipmentConfigs()) {
        SCOPED_TRACE(entry.first);
        const RateEquipmentConfig& row = *entry.second;
        // Adds the doubles of the row itself, which also covers the patterns that the two calls
        // above do not reach.
        EXPECT_DOUBLE_EQ(row.getRate1() + row.getRate2() + row.getRate3() + row.getRate4() + row.getRate5() +
                             row.getRate6(),
                         100.0);
    }
}

TEST_F(EquipmentSampleTablesTest, GemsHaveEffects) {
    // Without this check an empty gem table would pass, as the loop would have nothing to visit.
    ASSERT_FALSE(GemConfig::getGemConfigs().empty());
    for (const auto& gem : GemConfig::getGemConfigs()) {
        SCOPED_TRACE(gem.first);
        EXPECT_FALSE(gem.second->getGemEffects().empty());
    }
}

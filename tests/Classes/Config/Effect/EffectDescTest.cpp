/*
 * Checks the descriptions of effects: how a row is read, how the table is keyed, and how a value
 * is written for the player. The show type of a description picks the form of the text: 0 gives a
 * signed number, 1 a signed percent, 2 a time with the sign turned round, and the other types
 * tested give no text. A value can be passed as a number or taken from the player's effect record.
 * The last test covers num_to_text, which shortens large numbers. The fixture empties the static
 * tables after each test.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include <memory>
#include <vector>

#include "Config/Effect/EffectDesc.h"
#include "Config/LanguageConfig.h"
#include "Data/Effect/EffectData.h"
#include "../TableLoads.h"

namespace {
class EffectDescTest : public ::testing::Test {
protected:
    void TearDown() override { emptyTablesAtTheEngineReset(); }
};

// Builds a description that differs only in its show type, without adding it to the table, so the
// text tests need no loaded rows.
EffectDesc descOfShowType(int showType) {
    EffectDesc desc;
    desc.fromValueMap({{"id", 1}, {"effect", 100}, {"show_type", showType}});
    return desc;
}
}  // namespace

TEST_F(EffectDescTest, ARowReadsEveryAttribute) {
    EffectDesc desc;
    desc.fromValueMap({{"id", "5"}, {"effect", "1001"}, {"param_type", "2"}, {"name", "n"}, {"military", "1|2"},
                       {"general", "3|4"}, {"soldier", "101|102"}, {"param1", "p1"}, {"param2", "p2"},
                       {"order", "1"}, {"order_city", "2"}, {"order_equ", "3"}, {"order_hero", "4"},
                       {"view", "5"}, {"group", "6"}, {"show_type", "1"}});
    EXPECT_EQ(desc.getId(), 5);
    EXPECT_EQ(desc.getEffect(), 1001);
    EXPECT_EQ(desc.getParamType(), 2);
    EXPECT_EQ(desc.getName(), "n");
    EXPECT_EQ(desc.getMilitary(), "1|2");
    // Only the soldier column is split into ids by the read. The military and general columns keep
    // their text, and their id lists stay empty.
    EXPECT_TRUE(desc.getMilitaryIds().empty());
    EXPECT_EQ(desc.getGeneral(), "3|4");
    EXPECT_TRUE(desc.getGeneralIds().empty());
    EXPECT_EQ(desc.getSoldier(), "101|102");
    EXPECT_EQ(desc.getSoldierIds(), (std::vector<int>{101, 102}));
    EXPECT_EQ(desc.getPara1(), "p1");
    EXPECT_EQ(desc.getPara2(), "p2");
    EXPECT_EQ(desc.getOrder(), 1);
    EXPECT_EQ(desc.getOrderCity(), 2);
    EXPECT_EQ(desc.getOrderEqu(), 3);
    EXPECT_EQ(desc.getOrderHero(), 4);
    EXPECT_EQ(desc.getView(), 5);
    EXPECT_EQ(desc.getGroup(), 6);
    EXPECT_EQ(desc.getShowType(), 1);
}

TEST_F(EffectDescTest, DisplayValuesDefaultToMinusOneAndWriteNoText) {
    EffectDesc desc;
    desc.fromValueMap({{"id", 1}, {"effect", 100}});
    // The default is -1 because 0 is a real show type: a row without the column must not be
    // written as a plain number. The parameter type, in contrast, defaults to 0.
    for (int value : {desc.getOrder(), desc.getOrderCity(), desc.getOrderEqu(), desc.getOrderHero(), desc.getView(),
                      desc.getGroup(), desc.getShowType()}) {
        EXPECT_EQ(value, -1);
    }
    EXPECT_EQ(desc.getParamType(), 0);
    EXPECT_EQ(desc.getSoldierIds(), std::vector<int>{0});
    EXPECT_EQ(desc.getEffectText(12.5), "");
    EXPECT_EQ(desc.getEffectText(0.0), "");
    // A null effect gives no text here only because the show type is -1. With types 0 to 2 it is
    // written as a zero value.
    EXPECT_EQ(desc.getEffectText(std::shared_ptr<EffectData>()), "");
    EXPECT_EQ(descOfShowType(3).getEffectText(1.0), "");
}

TEST_F(EffectDescTest, TheTableIsKeyedByEffectIdAndKeepsTheFirstRecord) {
    ASSERT_TRUE(readTableOfRows(EffectDesc::TABLE_NAME, {{{"id", "1"}, {"effect", "1001"}, {"name", "first"}},
                                                         {{"id", "3"}, {"effect", "1001"}, {"name", "third"}}}));
    EffectDesc::loadEffectDesc();
    // Three records compete for effect 1001. The one from row 1 was loaded first, so neither row 3
    // nor this push replaces it, and the size stays 1.
    EffectDesc::addEffectDesc({{"id", 2}, {"effect", 1001}, {"name", "second"}});
    // A later load keeps the record held too.
    EffectDesc::loadEffectDesc();
    ASSERT_NE(EffectDesc::getEffectDesc(1001), nullptr);
    EXPECT_EQ(EffectDesc::getEffectDesc(1001)->getName(), "first");
    EXPECT_EQ(EffectDesc::getEffectDesc(1), nullptr);  // a row id is not a key
    EXPECT_EQ(EffectDesc::getEffectDescs().size(), 1u);
}

TEST_F(EffectDescTest, ValueTextsByShowType) {
    // The day word comes from the language texts, so the expected strings are built with it and
    // hold in whichever language is loaded.
    const std::string day = LanguageConfig::getInstance()->getString("900600");
    // For type 2 a positive number of seconds shortens a time, hence the minus: 90 gives "-01:30"
    // and -3700 gives "+01:01:40". Fractions of a second are cut. A value too large for an int is
    // held at 2147483647 seconds, which is 24855 days and 03:14:07.
    const struct {
        int showType;
        double value;
        std::string text;
    } cases[] = {
        {0, 0.00000005, "+0"}, {0, 1500, "+1.5K"}, {0, -2, "-2"}, {0, 12.5, "+12.5"},
        {1, 12.5, "+12.5%"}, {1, -0.5, "-0.5%"}, {1, 0, "+0%"}, {1, 2500000, "+2.5M%"},
        {2, 90, "-01:30"}, {2, -3700, "+01:01:40"}, {2, 0, "-00:00"}, {2, 90.9, "-01:30"},
        {2, 90000, "-1" + day + " 01:00:00"}, {2, 1e300, "-24855" + day + " 03:14:07"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(descOfShowType(c.showType).getEffectText(c.value), c.text) << c.showType << " " << c.value;
    }
}

TEST_F(EffectDescTest, ThePlayersEffectWritesItsValueOrPercent) {
    auto effect = std::make_shared<EffectData>();
    effect->setEffectValue(90);
    effect->setEffectPercent(12.5);
    // Types 0 and 2 read the value, 90, and type 1 reads the percent, 12.5. The two fields differ
    // so that a mix-up would show.
    EXPECT_EQ(descOfShowType(0).getEffectText(effect), "+90");
    EXPECT_EQ(descOfShowType(1).getEffectText(effect), "+12.5%");
    EXPECT_EQ(descOfShowType(2).getEffectText(effect), "-01:30");

    const std::shared_ptr<EffectData> none;
    EXPECT_EQ(descOfShowType(0).getEffectText(none), "+0");
    EXPECT_EQ(descOfShowType(1).getEffectText(none), "+0%");
    EXPECT_EQ(descOfShowType(2).getEffectText(none), "-00:00");
}

TEST(NumToTextDoubleTest, CompactTexts) {
    // From 1000 on, digits are cut and not rounded: 999999 gives "999.9K", not "1.0M". Below 1000
    // the number is rounded, so 999.99999 gives "1000" without a suffix. B is the largest unit
    // tested, so 1234567890123 stays at "1234.56B".
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {12.5, "12.5"},       {100, "100"},        {-3.25, "-3.25"},          {999.99999, "1000"},
        {1000, "1.0K"},       {1500, "1.5K"},      {12345, "12.34K"},         {123456, "123.4K"},
        {999999, "999.9K"},   {1000000, "1.0M"},   {2500000, "2.5M"},         {1234567890123.0, "1234.56B"},
        {-1500, "-1.5K"},     {0, "0"},
    };
    for (const auto& c : cases) EXPECT_EQ(num_to_text<double>(c.value), c.text) << c.value;
}

/*
 * Checks how GraveData and CasinoData take over server answers. Both rewrite their whole state
 * from each answer, so a key that is missing falls back to its default and does not keep the old
 * value. CasinoData is held in one static place, created by the first answer and dropped by a
 * reset.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Config/Casino/CasinoDesc.h"
#include "Data/Building/CasinoData.h"
#include "Data/Building/GraveData.h"
#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;

TEST(GraveDataTest, EveryFieldIsRewrittenFromTheServerKeys) {
    GraveData grave;
    grave.fromValueMap({{"id", 1}, {"hero_name", "Ada"}, {"nick_name", "not read"}, {"alliance_privilege", 4},
                        {"vip", 3}, {"hero_head", 2}, {"level", 9}, {"updatetime", 1700000000}});
    // Only "nickname" is read, although toValueMap writes the same field as "nick_name".
    EXPECT_EQ(grave.getNickname(), "");
    EXPECT_EQ(grave.getAllianceRank(), 4);
    EXPECT_EQ(grave.getVipLevel(), 3);
    EXPECT_EQ(grave.getHead(), 2);
    EXPECT_EQ(grave.getUpdateTime(), 1700000000);
    grave.fromValueMap({{"id", 1}, {"nickname", "Lord"}});
    EXPECT_EQ(grave.getNickname(), "Lord");
    // The second record has no level, so the earlier 9 is gone.
    EXPECT_EQ(grave.getLevel(), 0);
    EXPECT_EQ(grave.toValueMap().at("nick_name").asString(), "Lord");
}

// The casino state outlives a test, so it is reset on both sides of each one.
class CasinoDataTest : public ::testing::Test {
protected:
    void SetUp() override { CasinoData::resetCasinoData(); }
    void TearDown() override { CasinoData::resetCasinoData(); }

    // Registers a description with nothing but an id, as getChip takes a description and not a
    // number.
    static std::shared_ptr<CasinoDesc> casino(int id) {
        CasinoDesc::addCasinoDesc({{"id", id}});
        return CasinoDesc::getCasinoDesc(id);
    }
};

TEST_F(CasinoDataTest, EachAnswerRewritesTheWholeState) {
    EXPECT_EQ(CasinoData::getCasinoData(), nullptr);
    CasinoData::setCasinoData({{"user_casino", ValueMap{{"chips", ValueMap{{"101", 5}}},
                                                        {"free_times", 2},
                                                        {"next_free_timestamp", Value(1700000000123LL)},
                                                        {"chip_convert_flag", 1}}}});
    const std::shared_ptr<CasinoData> data = CasinoData::getCasinoData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getNextFreeTimestamp(), 1700000000123LL);  // milliseconds at full width
    EXPECT_EQ(data->getChip(casino(101)), 5);
    EXPECT_EQ(data->getChip(casino(102)), 0);
    EXPECT_EQ(data->getChip(nullptr), 0);

    CasinoData::setCasinoData({{"user_casino", "not a map"}});
    // The object is kept and emptied, so a pointer taken earlier shows the new state.
    EXPECT_EQ(CasinoData::getCasinoData(), data);
    EXPECT_TRUE(data->getChips().empty());
    EXPECT_EQ(data->getFreeTimes(), 0);
    EXPECT_EQ(data->getNextFreeTimestamp(), 0);
    EXPECT_EQ(data->getChipConvertFlag(), 0);
}

TEST_F(CasinoDataTest, AResetDropsTheChipsOfTheAccount) {
    CasinoData::setCasinoData({{"user_casino", ValueMap{{"chips", ValueMap{{"101", 5}}}}}});
    CasinoData::resetCasinoData();
    EXPECT_EQ(CasinoData::getCasinoData(), nullptr);
    // Even an empty answer creates the state; the next line would otherwise read through null.
    CasinoData::setCasinoData({});
    EXPECT_EQ(CasinoData::getCasinoData()->getChip(casino(101)), 0);
}

}  // namespace

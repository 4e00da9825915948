/*
 * Checks how alliance ranks, gifts and news records are read and looked up, and how a news
 * description turns a news entry into texts and an icon. Rows reach the static tables in two ways:
 * as table rows picked up by a load function, or pushed one at a time through an add function. The
 * two differ when an id is already present: a load keeps the record it finds, while a push of a
 * gift replaces it. Because the tables are static, the fixture empties them after each test.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include "../TableLoads.h"
#include "Config/Alliance/AllianceGiftDesc.h"
#include "Config/Alliance/AllianceNewsDesc.h"
#include "Config/Alliance/AllianceRankConfig.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/World/WorldConfigManager.h"
#include "Data/Alliance/AllianceNewsData.h"
#include "../OneTable.h"

namespace {
class AllianceTablesTest : public ::testing::Test {
protected:
    void TearDown() override {
        emptyTablesAtTheEngineReset();
    }
};

// Builds an entry the way it arrives, with the parameters and the title id nested in the "params"
// map. A title id of 0 stands for an entry without a title.
std::shared_ptr<AllianceNewsData> news(const engine::ValueVector& params, int titleId = 0) {
    auto entry = std::make_shared<AllianceNewsData>();
    entry->fromValueMap({{"news_id", 1},
                         {"params", engine::ValueMap{{"local_params", params}, {"kingdom_title_id", titleId}}}});
    return entry;
}

// The default "own_icon" is the value the icon test recognises as the fallback to the
// description's own icon.
std::shared_ptr<AllianceNewsDesc> newsDesc(int type, const char* icon = "own_icon") {
    auto desc = std::make_shared<AllianceNewsDesc>();
    desc->fromValueMap({{"id", 1}, {"type", type}, {"icon", icon}});
    return desc;
}
}  // namespace

// Ranks count from 1, so flags {0, 0, 1, 1, 1} give 3. A negative flag does not count: {-1, 0, 0,
// 0, 2} gives 5. Without a positive flag the result is 0.
TEST_F(AllianceTablesTest, RankMinIsTheFirstRankWithAFlagAboveZero) {
    const struct {
        int flags[5];
        int rankMin;
    } cases[] = {
        {{0, 0, 1, 1, 1}, 3}, {{0, 1, 0, 0, 0}, 2}, {{0, 0, 0, 0, 0}, 0},
        {{1, 0, 0, 0, 0}, 1}, {{-1, 0, 0, 0, 2}, 5},
    };
    for (const auto& c : cases) {
        AllianceRankConfig config;
        config.fromValueMap({{"id", 1}, {"rank1", c.flags[0]}, {"rank2", c.flags[1]}, {"rank3", c.flags[2]},
                             {"rank4", c.flags[3]}, {"rank5", c.flags[4]}});
        EXPECT_EQ(config.getRankMin(), c.rankMin) << c.flags[0] << c.flags[1] << c.flags[2] << c.flags[3] << c.flags[4];
    }
}

TEST_F(AllianceTablesTest, MinRankOfAFunctionWithoutRecordIsZero) {
    // Only "rank4" is given. The absent flags read as zero, which makes 4 the lowest rank.
    ASSERT_TRUE(readTableOfRows(AllianceRankConfig::TABLE_NAME, {{{"id", "4"}, {"name", "n"}, {"rank4", "1"}}}));
    AllianceRankConfig::loadAllianceRankConfig();
    EXPECT_EQ(AllianceRankConfig::getMinRank(4), 4);
    // An id without a record gives the same 0 as a record without flags. Callers that must tell
    // them apart need the record lookup, which gives null.
    EXPECT_EQ(AllianceRankConfig::getMinRank(5), 0);
    EXPECT_EQ(AllianceRankConfig::getAllianceRankConfig(5), nullptr);
    EXPECT_EQ(AllianceRankConfig::getAllianceRankConfig(4)->getName(), "n");
}

// Id 12 stands before id 5 in the rows, so the result 5 shows that the lookup by type goes by id
// and not by row order.
TEST_F(AllianceTablesTest, GiftByTypeIsTheLowestIdAndPushReplaces) {
    ASSERT_TRUE(readTableOfRows(AllianceGiftDesc::TABLE_NAME, {{{"id", "12"}, {"type", "7"}, {"name", "twelve"}},
                                                               {{"id", "5"}, {"type", "7"}, {"name", "five"}},
                                                               {{"type", "8"}}}));
    AllianceGiftDesc::loadAllianceGiftDesc();
    EXPECT_EQ(AllianceGiftDesc::getAllianceGiftDescByType(7)->getId(), 5);
    EXPECT_EQ(AllianceGiftDesc::getAllianceGiftDescByType(9), nullptr);
    EXPECT_EQ(AllianceGiftDesc::getAllianceGiftDesc(0)->getType(), 8);  // a row without "id"

    // The push reuses id 5 with type 9. The old record of type 7 is gone with it, so the lookup
    // for type 7 moves on to id 12.
    AllianceGiftDesc::addAllianceGiftDesc({{"id", 5}, {"type", 9}, {"name", "pushed"}});
    EXPECT_EQ(AllianceGiftDesc::getAllianceGiftDesc(5)->getName(), "pushed");
    EXPECT_EQ(AllianceGiftDesc::getAllianceGiftDescByType(7)->getId(), 12);
}

TEST_F(AllianceTablesTest, LoadKeepsTheFirstRecordOfAnId) {
    // The push comes first on purpose: the load then meets id 3 as taken and must leave the pushed
    // icon alone.
    AllianceNewsDesc::addAllianceNewsDesc({{"id", 3}, {"icon", "pushed"}});
    ASSERT_TRUE(readTableOfRows(AllianceNewsDesc::TABLE_NAME, {{{"id", "3"}, {"icon", "loaded"}}}));
    AllianceNewsDesc::loadAllianceNewsDesc();
    EXPECT_EQ(AllianceNewsDesc::getAllianceNewsDesc(3)->getIcon(), "pushed");
    EXPECT_EQ(AllianceNewsDesc::getAllianceNewsDesc(4), nullptr);
}

// The equipment id comes second in the parameters and 4 comes third. In the result the second
// place holds the quality text and the third the equipment's name, so the order is not that of the
// input.
TEST_F(AllianceTablesTest, EquipmentNewsSwapsInQualityAndEquipmentNames) {
    EquipmentConfig::addEquipmentConfig({{"id", 2003}, {"name", "equip_name"}});
    const auto desc = newsDesc(1);
    // Without a text store the language text of a key is the key itself.
    const engine::ValueVector replaced = desc->getLocalParams(news({"bob", 2003, 4}));
    ASSERT_EQ(replaced.size(), 3u);
    EXPECT_EQ(replaced[0].asString(), "bob");
    EXPECT_EQ(replaced[1].asString(), "900704");
    EXPECT_EQ(replaced[2].asString(), "equip_name");

    // Equipment 2004 has no record, so the parameters come back as they were, the id still a
    // number. A list too short to hold a third parameter keeps its length, and a null entry gives
    // an empty list.
    const engine::ValueVector unchanged = desc->getLocalParams(news({"bob", 2004, 4}));
    EXPECT_EQ(unchanged[1].asInt(), 2004);
    EXPECT_EQ(desc->getLocalParams(news({"bob", 2003})).size(), 2u);
    EXPECT_TRUE(desc->getLocalParams(nullptr).empty());
}

TEST_F(AllianceTablesTest, IconByTypeAndParameters) {
    ASSERT_TRUE(one_table::loadKingdomTitles({{{"id", "6"}, {"icon", "title_icon"}}}));
    // Type 20 needs a third parameter for a rank icon; with two it keeps its own. Type 17 takes
    // the icon of title 6, while type 18 falls back because title 7 has no record. Type 2 ignores
    // both the parameter and the title.
    const struct {
        int type;
        engine::ValueVector params;
        int titleId;
        const char* icon;
    } cases[] = {
        {20, {"a", "b"}, 0, "own_icon"},
        {20, {"a", "b", 3}, 0, "icon_rank_3"},
        {21, {"a", "b", 9}, 0, "icon_rank_1"},
        {17, {}, 6, "title_icon"},
        {18, {}, 7, "own_icon"},
        {2, {"a", "b", 3}, 6, "own_icon"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(newsDesc(c.type)->getIcon(news(c.params, c.titleId)), c.icon) << c.type;
    }
}

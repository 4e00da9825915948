/*
 * Feeds LordInfo hand-made value maps and checks what its getters return, then checks portrait
 * names against image files made in a temporary folder. The map tests reuse one LordInfo for
 * several fromValueMap calls, because the rule differs by group: top-level fields and kingdom
 * titles are rebuilt on every call, while statistics and buffs change only when their key is
 * present. The portrait tests go through static functions that depend on the search paths of the
 * shared FileUtils, so those paths have to be set before a portrait is asked for.
 */
#include "Data/Lord/LordInfo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Data/Effect/CityBuffData.h"
#include "base/Value.h"
#include "core/Engine.h"
#include "platform/FileUtils.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

ValueMap title(int t, int server) { return {{"kingdom_title", t}, {"world_server_id", server}}; }

TEST(LordInfoTest, TopLevelFieldsAreRewrittenWithTheirDefaults) {
    LordInfo lord;
    // target_id comes as a number here and as text in the second map; both must read back as the
    // text "1234".
    lord.fromValueMap({{"target_id", 1234}, {"server_id", 7}, {"head", 5}, {"nickname", "Lord"}, {"city_name", "Ys"},
                       {"vip", 3}, {"aid", "a9"}, {"privilege", 4}, {"power", Value(6000000000LL)}, {"x", 10},
                       {"kingdom_title", 2}});
    EXPECT_EQ(lord.getTargetId(), "1234");
    EXPECT_EQ(lord.getWorldServerId(), 7);  // the server id when absent
    EXPECT_EQ(lord.getPower(), 6000000000LL);
    EXPECT_EQ(lord.getCityName(), "Ys");
    // Reading into the same object shows that absent keys fall back to empty text or 0 instead of
    // keeping "Lord", "a9" or 6000000000 from the first map.
    lord.fromValueMap({{"target_id", "1234"}, {"world_server_id", 6}});
    EXPECT_EQ(lord.getWorldServerId(), 6);
    EXPECT_EQ(lord.getNickname(), "");
    EXPECT_EQ(lord.getAllianceId(), "");
    EXPECT_EQ(lord.getPower(), 0);
    EXPECT_EQ(lord.getKingdomTitle(), 0);
}

TEST(LordInfoTest, KingdomTitlesAreSortedAndRebuiltOnEveryRead) {
    LordInfo lord;
    // Titles sort by title first and server second, so (3, 9), (1, 4), (3, 2) becomes (1, 4), (3,
    // 2), (3, 9). The text element is no map and is skipped.
    lord.fromValueMap({{"kingdom_titles", ValueVector{Value(title(3, 9)), Value(title(1, 4)), Value("x"),
                                                      Value(title(3, 2))}}});
    const std::vector<LordInfoKingdomTitle> expected{{1, 4}, {3, 2}, {3, 9}};
    EXPECT_EQ(lord.getKingdomTitles(), expected);
    lord.fromValueMap({{"nickname", "Lord"}});
    EXPECT_TRUE(lord.getKingdomTitles().empty());
}

TEST(LordInfoTest, StatisticsAndBuffsChangeOnlyWhenTheyCome) {
    LordInfo lord;
    // Buffs are keyed by buff_type: the three entries have types 4, 4 and 5, which leaves two
    // buffs, with id 1 under type 4.
    lord.fromValueMap({{"statistics", ValueMap{{"battle_win", Value(5000000000LL)}, {"battle_rate", 0.75},
                                               {"help_stone", 9}, {"rank_kill_monster", 3}, {"be_kills", 2}}},
                       {"buff", ValueVector{Value(ValueMap{{"id", 1}, {"buff_type", 4}}), Value(ValueMap{{"id", 2}, {"buff_type", 4}}),
                                            Value(ValueMap{{"id", 3}, {"buff_type", 5}})}}});
    EXPECT_EQ(lord.getBattleData().battleWin, 5000000000LL);
    EXPECT_DOUBLE_EQ(lord.getBattleData().battleRate, 0.75);
    EXPECT_EQ(lord.getResourceHelpData().helpStone, 9);
    EXPECT_EQ(lord.getRankData().rankKillMonster, 3);
    EXPECT_EQ(lord.getPowerData().beKills, 2);
    ASSERT_EQ(lord.getBuffs().size(), 2u);
    EXPECT_EQ(lord.getBuffs().at(4)->getId(), 1);  // the first of a type stays

    lord.fromValueMap({{"nickname", "Lord"}});
    EXPECT_EQ(lord.getBattleData().battleWin, 5000000000LL);
    EXPECT_EQ(lord.getBuffs().size(), 2u);
    // A key that is present but empty does count as an update: it clears the values that the map
    // without the key left alone.
    lord.fromValueMap({{"statistics", ValueMap{}}, {"buff", ValueVector{}}});
    EXPECT_EQ(lord.getBattleData().battleWin, 0);
    EXPECT_TRUE(lord.getBuffs().empty());
}

TEST(LordInfoTest, PortraitNamesStayWithinTheImagesFound) {
    // The process id in the folder name keeps test processes running at the same time out of each
    // other's images.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kc_lord_portraits_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "image");
    engine::FileUtils::getInstance().setSearchPaths({folder.string() + "/"});
    EXPECT_EQ(LordInfo::getLordIcon(3), "player_1");  // none found yet
    // Each stream is a temporary that closes at the end of its statement, so all twenty files are
    // complete before the count is read. The earlier lookup with no images must not have fixed the
    // count at zero.
    for (int i = 1; i <= 20; ++i) std::ofstream(folder / "image" / ("player_" + std::to_string(i) + ".epng")) << "x";
    EXPECT_EQ(LordInfo::getHeadsCount(), 20);
    // Heads run from 1 to the count; 0, a negative number and 21, one past the end, all fall back
    // to the first portrait.
    for (int head : {0, -3, 21}) EXPECT_EQ(LordInfo::getLordIcon(head), "player_1") << head;
    EXPECT_EQ(LordInfo::getLordIcon(20), "player_20");
    std::filesystem::remove_all(folder);
}

// What one engine's files held is not kept into the next: the reset forgets
// the search paths, and the portraits are probed again in the new ones.
TEST(LordInfoTest, AnEngineResetCountsThePortraitsAgain) {
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("kc_lord_reset_" + std::to_string(::getpid()));
    // The count goes up and then down, so a value left over from the previous pass shows in either
    // direction: after 5, a stale count would still accept head 3 in the folder of 2.
    for (const int count : {3, 5, 2}) {
        SCOPED_TRACE(count);
        const std::filesystem::path folder = root / std::to_string(count);
        std::filesystem::create_directories(folder / "image");
        for (int i = 1; i <= count; ++i) std::ofstream(folder / "image" / ("player_" + std::to_string(i) + ".epng")) << "x";
        engine::FileUtils::getInstance().setSearchPaths({folder.string() + "/"});
        EXPECT_EQ(LordInfo::getHeadsCount(), count);
        EXPECT_EQ(LordInfo::getLordIcon(count), "player_" + std::to_string(count));
        EXPECT_EQ(LordInfo::getLordIcon(count + 1), "player_1");
        engine::Engine::reset();
    }
    std::filesystem::remove_all(root);
}

}  // namespace

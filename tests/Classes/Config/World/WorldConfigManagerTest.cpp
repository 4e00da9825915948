/*
 * Checks the three maps of world records, titles, marches and monsters, that one shared manager
 * fills from tables and hands out by id. Data goes from a table's rows through a load into a map,
 * and a lookup gives the record or null. A load starts its map afresh, so what the map held before
 * is gone afterwards, even when the table is missing. Monsters can also be added one by one
 * between loads, and the last test does so from several threads while loads run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "../OneTable.h"
#include "../TableDatabaseFile.h"
#include "Config/ConfigController.h"
#include "Config/World/WorldConfigManager.h"
#include "core/Engine.h"

namespace {
class WorldConfigManagerTest : public ::testing::Test {
protected:
    // The pointer can be kept for the whole test, even across an engine reset, because the reset
    // empties the maps but leaves the instance in place.
    WorldConfigManager* manager = WorldConfigManager::getInstance();
};
}  // namespace

TEST_F(WorldConfigManagerTest, TitleRowsReadEveryColumnAndMissingOnesAsZeroOrEmpty) {
    ASSERT_TRUE(one_table::loadKingdomTitles(
        {{{"id", "3"}, {"name", "title_3"}, {"icon", "icon_3"}, {"description", "desc \"3\" <&> '3'"}, {"order", "7"}},
         {{"id", "4"}}}));
    const auto full = manager->getKingdomWarTitleDesc(3);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->getName(), "title_3");
    EXPECT_EQ(full->getIcon(), "icon_3");
    EXPECT_EQ(full->getDescription(), "desc \"3\" <&> '3'");
    EXPECT_EQ(full->getOrder(), 7);

    // A row with nothing but an id still makes a record, with empty texts and zero numbers. Null
    // is kept for ids that have no row, such as 5 below.
    const auto bare = manager->getKingdomWarTitleDesc(4);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getName(), "");
    EXPECT_EQ(bare->getIcon(), "");
    EXPECT_EQ(bare->getOrder(), 0);
    EXPECT_EQ(manager->getKingdomWarTitleDesc(5), nullptr);
}

TEST_F(WorldConfigManagerTest, MarchRowsReadTheirAnimationsAndUnknownIdsGiveNull) {
    ASSERT_TRUE(one_table::loadMarches({{{"id", "2"},
                                         {"type", "5"},
                                         {"res_m", "walk_m"},
                                         {"res_f", "walk_f"},
                                         {"battle_m", "fight_m"},
                                         {"battle_f", "fight_f"},
                                         {"numFrames", "8"},
                                         {"fps", "12"}}}));
    const auto march = manager->getMarchDesc(2);
    ASSERT_NE(march, nullptr);
    EXPECT_EQ(march->getType(), 5);
    EXPECT_EQ(march->getResourceMale(), "walk_m");
    EXPECT_EQ(march->getResourceFemale(), "walk_f");
    EXPECT_EQ(march->getBattleMale(), "fight_m");
    EXPECT_EQ(march->getBattleFemale(), "fight_f");
    EXPECT_EQ(march->getNumFrames(), 8);
    EXPECT_EQ(march->getFps(), 12);
    EXPECT_EQ(manager->getMarchDesc(5), nullptr);  // a type code is no id
}

TEST_F(WorldConfigManagerTest, MonsterRewardIdsAreTheSemicolonPiecesOfIconReward) {
    // The separator is the semicolon, so "1001|1002" is a single piece whose number ends at the
    // pipe, giving {1001}. An empty or absent text still yields one piece, read as 0, so callers
    // get {0} and not an empty list.
    const struct {
        engine::ValueMap row;
        std::vector<int> rewards;
    } cases[] = {
        {{{"id", "1"}, {"icon_reward", "1001;1002"}}, {1001, 1002}},
        {{{"id", "1"}, {"icon_reward", ""}}, {0}},
        {{{"id", "1"}, {"icon_reward", "1001;abc"}}, {1001, 0}},
        {{{"id", "1"}, {"icon_reward", "1001|1002"}}, {1001}},
        {{{"id", "1"}}, {0}},  // built from the text, which reads as ""
    };
    for (const auto& c : cases) {
        MonsterDesc monster;
        monster.fromValueMap(c.row);
        EXPECT_EQ(monster.getIconRewards(), c.rewards) << monster.getIconReward();
    }
}

TEST_F(WorldConfigManagerTest, MonsterLevelComesOnlyFromLevelMonster) {
    // Row 7 has a filled "level" column and no "level_monster", and its level must come out as 0:
    // the first column is not used as a fallback.
    ASSERT_TRUE(one_table::read(MonsterDesc::TABLE_NAME,
                                {{{"id", "7"}, {"level", "9"}, {"name", "wolf"}, {"icon", "i7"}, {"image", "m7"}},
                                 {{"id", "8"}, {"level_monster", "4"}}}));
    manager->loadMonsterDescs();
    ASSERT_NE(manager->getMonsterDesc(7), nullptr);
    EXPECT_EQ(manager->getMonsterDesc(7)->getLevel(), 0);
    EXPECT_EQ(manager->getMonsterDesc(7)->getName(), "wolf");
    EXPECT_EQ(manager->getMonsterDesc(7)->getImage(), "m7");
    EXPECT_EQ(manager->getMonsterDesc(8)->getLevel(), 4);
}

// Rows "2" and "02" are two records of the table, in its order, and one id of the map.
TEST_F(WorldConfigManagerTest, ALoadRefillsTheMapAndKeepsTheFirstRowOfAnId) {
    ASSERT_TRUE(
        one_table::loadKingdomTitles({{{"id", "2"}, {"name", "a"}}, {{"id", "02"}, {"name", "b"}}, {{"id", "3"}}}));
    // The titles were already loaded by the helper above. Loading again must leave two entries, as
    // the map is refilled and not added to, and "02" is dropped because "2" comes first and holds
    // the same id.
    manager->loadKingdomWarTitleDescs();

    EXPECT_EQ(manager->getKingdomWarTitleDescs().size(), 2u);
    EXPECT_EQ(manager->getKingdomWarTitleDesc(2)->getName(), "a");
    EXPECT_NE(manager->getKingdomWarTitleDesc(3), nullptr);
}

TEST_F(WorldConfigManagerTest, AddedMonstersNeverReplaceAndALaterLoadDropsThem) {
    ASSERT_TRUE(one_table::read(MonsterDesc::TABLE_NAME, {{{"id", "7"}, {"name", "loaded"}}}));
    manager->loadMonsterDescs();
    // Id 7 is held, so this add has no effect and the name stays "loaded"; id 9 is free, so the
    // next one is stored.
    manager->addMonsterDesc({{"id", 7}, {"name", "pushed"}});
    manager->addMonsterDesc({{"id", 9}, {"name", "from_tile"}, {"icon_reward", "1003"}});
    EXPECT_EQ(manager->getMonsterDesc(7)->getName(), "loaded");
    ASSERT_NE(manager->getMonsterDesc(9), nullptr);
    EXPECT_EQ(manager->getMonsterDesc(9)->getIconRewards(), std::vector<int>{1003});

    // The refill takes its rows from the table alone, so the added id 9 disappears and has to be
    // added again by whoever still needs it.
    manager->loadMonsterDescs();
    EXPECT_EQ(manager->getMonsterDesc(9), nullptr);
    EXPECT_EQ(manager->getMonsterDesc(7)->getName(), "loaded");
}

TEST_F(WorldConfigManagerTest, LoadsReadTheirTablesByNameAndAMissingTableEmptiesTheMap) {
    manager->addMonsterDesc({{"id", 5}});
    // With no table to read, the load still clears the map, so the monster added just before is
    // lost too.
    manager->loadMonsterDescs();  // no database yet
    EXPECT_TRUE(manager->getMonsterDescs().empty());

    TableDatabaseFile database;
    ASSERT_TRUE(database.write(R"(<database>
  <table name="title_des"><row id="1" name="king" order="1"/><row id="2" name="duke" order="2"/></table>
  <table name="monster_des"><row id="300" level_monster="3" icon_reward="1001;1004"/></table>
</database>)"));
    ConfigController::getInstance()->loadConfig();

    manager->loadKingdomWarTitleDescs();
    manager->loadMarchDescs();
    manager->loadMonsterDescs();
    EXPECT_EQ(manager->getKingdomWarTitleDescs().size(), 2u);
    EXPECT_EQ(manager->getKingdomWarTitleDesc(2)->getName(), "duke");
    // The database has no table for marches, so their map is empty while the other two loads
    // succeed.
    EXPECT_TRUE(manager->getMarchDescs().empty());
    ASSERT_NE(manager->getMonsterDesc(300), nullptr);
    EXPECT_EQ(manager->getMonsterDesc(300)->getIconRewards(), (std::vector<int>{1001, 1004}));
}

TEST_F(WorldConfigManagerTest, EngineResetEmptiesEveryMap) {
    ASSERT_TRUE(one_table::loadKingdomTitles({{{"id", "1"}}}));
    ASSERT_TRUE(one_table::loadMarches({{{"id", "1"}}}));
    manager->addMonsterDesc({{"id", 1}});
    ASSERT_FALSE(manager->getKingdomWarTitleDescs().empty());
    ASSERT_FALSE(manager->getMarchDescs().empty());
    engine::Engine::reset();
    EXPECT_EQ(WorldConfigManager::getInstance(), manager);
    EXPECT_TRUE(manager->getKingdomWarTitleDescs().empty());
    EXPECT_TRUE(manager->getMarchDescs().empty());
    EXPECT_TRUE(manager->getMonsterDescs().empty());
}

// Lookups and tile-data monsters from other threads while a load runs: every
// record found is whole, and the load's rows are all there at the end.
TEST_F(WorldConfigManagerTest, LookupsAndAddsWhileALoadRuns) {
    // Id and level are equal in each row, so a reader can tell a whole record from a mixed one by
    // comparing the two.
    one_table::Rows rows;
    for (int id = 1; id <= 200; ++id) {
        rows.push_back({{"id", std::to_string(id)}, {"level_monster", std::to_string(id)}});
    }
    ASSERT_TRUE(one_table::read(MonsterDesc::TABLE_NAME, rows));

    std::atomic<bool> loading{true};
    std::atomic<int> wrongRecords{0};
    std::atomic<int> lookups{0};
    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r) {
        // The thread number is captured by value, since the loop variable changes and then ends
        // while the threads still run.
        readers.emplace_back([&, r] {
            int id = 1;
            // The count is shared by the three threads and keeps them going until 100 lookups are
            // done, so the test still does some work if the loads finish before a thread has
            // started.
            while (loading.load() || lookups.load() < 100) {
                const auto monster = manager->getMonsterDesc(id);
                // Null is not counted as wrong here; only a record whose id or level does not
                // match the id asked for is.
                if (monster && (monster->getId() != id || monster->getLevel() != id)) ++wrongRecords;
                if (manager->getKingdomWarTitleDesc(id)) ++wrongRecords;  // never loaded
                // The ids 1000 to 1002 lie outside the table's 1 to 200, so an add cannot take the
                // place of a row that is checked at the end.
                manager->addMonsterDesc({{"id", 1000 + r}, {"level_monster", 0}});
                ++lookups;
                // Wraps within the table's ids: 199 leads to 200, and 200 leads back to 1.
                id = id % 200 + 1;
            }
        });
    }
    for (int round = 0; round < 20; ++round) manager->loadMonsterDescs();
    loading = false;
    // The flag must be cleared before the join, or the readers would not leave their loop. Only
    // after the join is the count of wrong records final.
    for (auto& reader : readers) reader.join();

    EXPECT_EQ(wrongRecords.load(), 0);
    for (int id = 1; id <= 200; ++id) ASSERT_NE(manager->getMonsterDesc(id), nullptr) << id;
}

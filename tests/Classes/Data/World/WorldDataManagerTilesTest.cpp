/*
 * Exercises how WorldDataManager's tile store takes in map answers: storing, refilling, dropping,
 * resetting and reading across threads. The tests build answers with tile() and answer(), feed
 * them through addTileDatas and look the results up under ids from id(). The store is a singleton
 * that outlives each test, so the fixture empties it before and after. Pointer identity counts as
 * much as field values here: a held shared_ptr shows whether a record was refilled in place or
 * replaced by a new one.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Config/World/MonsterDesc.h"
#include "Data/Effect/CityBuffData.h"
#include "Data/GameUser.h"
#include "Data/World/KingdomWarData.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "base/Value.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

class WorldDataManagerTilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Kingdom 5 differs from server 3, which the tiles name, so a tile that fell back to the
        // player's kingdom can't be mistaken for one that named its server.
        GameUser::getInstance()->setWorldServerId(5);
        store()->resetAllData();
    }
    void TearDown() override {
        store()->resetAllData();
        GameUser::getInstance()->setWorldServerId(0);
    }
    static WorldDataManager* store() { return WorldDataManager::getInstance(); }

    static ValueMap tile(int x, int y, int server, int type, int level = 1) {
        return {{"x", x}, {"y", y}, {"server_id", server}, {"type", type}, {"level", level}};
    }
    // Takes the maps by value so each can be moved into the list. The result holds no
    // cross_map_points key at all, and an empty argument still gives an empty map_data list.
    static ValueMap answer(std::vector<ValueMap> tiles) {
        ValueVector list;
        for (ValueMap& t : tiles) list.emplace_back(std::move(t));
        return {{"map_data", list}};
    }
    static ValueMap answer(std::vector<ValueMap> tiles, std::vector<int64_t> dropped) {
        ValueMap a = answer(std::move(tiles));
        ValueVector ids;
        // int64_t is long on some platforms and long long on others; the cast gives Value the same
        // type on both.
        for (int64_t id : dropped) ids.emplace_back(static_cast<long long>(id));
        a["cross_map_points"] = ids;
        return a;
    }
    // The coordinates pass through float, which holds small whole numbers like these exactly.
    static int64_t id(int x, int y, int server) { return TileData::generateId({float(x), float(y), float(server)}); }
};

TEST_F(WorldDataManagerTilesTest, ALaterAnswerRereadsTheStoredRecordSoHoldersSeeIt) {
    store()->addTileDatas(answer({tile(10, 20, 3, TileData::City, 4)}));
    const std::shared_ptr<TileData> held = store()->getTileData(id(10, 20, 3));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->getLevel(), 4);
    EXPECT_EQ(store()->getTileData(WorldPoint{10, 20, 3}), held);

    // The same stored id twice in one answer ends with the second's values.
    store()->addTileDatas(answer({tile(10, 20, 3, TileData::City, 5), tile(10, 20, 3, TileData::Camp, 6)}));
    // The same pointer comes back, so the record was refilled in place: whoever held it since the
    // first answer sees Camp and level 6 without another lookup.
    EXPECT_EQ(store()->getTileData(id(10, 20, 3)), held);
    EXPECT_EQ(held->getType(), TileData::Camp);
    EXPECT_EQ(held->getLevel(), 6);
}

TEST_F(WorldDataManagerTilesTest, TheFirstOfTwoNewRecordsWithOneIdIsStored) {
    // Neither tile is stored when this answer arrives, so the first one, City at level 4, stays
    // and Camp at level 9 is passed over. With the id already stored, as in the test above, the
    // last one wins instead.
    store()->addTileDatas(answer({tile(10, 20, 3, TileData::City, 4), tile(10, 20, 3, TileData::Camp, 9)}));
    const std::shared_ptr<TileData> stored = store()->getTileData(id(10, 20, 3));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->getType(), TileData::City);
    EXPECT_EQ(stored->getLevel(), 4);
}

TEST_F(WorldDataManagerTilesTest, ATileWithoutAServerLiesInThePlayersKingdom) {
    // The first tile lacks only its server and lands at (8, 2, 5). The second has nothing but a
    // type, so x and y read as 0 and it lands at (0, 0, 5).
    store()->addTileDatas(answer({{{"x", 8}, {"y", 2}, {"type", TileData::City}}, {{"type", TileData::Camp}}}));
    const std::shared_ptr<TileData> city = store()->getTileData(id(8, 2, 5));
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->getServerId(), 5);
    EXPECT_EQ(city->getId(), id(8, 2, 5));
    ASSERT_NE(store()->getTileData(id(0, 0, 5)), nullptr);
    EXPECT_EQ(store()->getTileData(id(0, 0, 5))->getType(), TileData::Camp);
}

TEST_F(WorldDataManagerTilesTest, ElementsThatAreNoMapsAndAnswersWithoutAListAddNothing) {
    ValueMap odd = answer({tile(10, 20, 3, TileData::City)});
    // The number and the text follow a proper tile in the list, and that tile must still be
    // stored.
    odd["map_data"].asValueVector().emplace_back(7);
    odd["map_data"].asValueVector().emplace_back("tile");
    store()->addTileDatas(odd);
    EXPECT_NE(store()->getTileData(id(10, 20, 3)), nullptr);

    // Here map_data is the tile's own map instead of a list of maps, so nothing is read from it.
    store()->addTileDatas({{"map_data", tile(12, 20, 3, TileData::City)}});
    store()->addTileDatas({});
    EXPECT_EQ(store()->getTileData(id(12, 20, 3)), nullptr);
}

TEST_F(WorldDataManagerTilesTest, CrossMapPointsDropTilesOnlyBesideAMapDataList) {
    const int64_t a = id(10, 20, 3);
    const int64_t b = id(12, 20, 3);
    // Each case begins with only A stored, at (10, 20, 3). The two flags tell whether A, and B at
    // (12, 20, 3), are found after the case's answer.
    struct Case {
        const char* name;
        ValueMap answer;
        bool aStored;
        bool bStored;
    };
    const std::vector<Case> cases = {
        {"points without a map data list", {{"cross_map_points", ValueVector{Value(static_cast<long long>(a))}}},
         true, false},
        {"points beside map data as a map",
         {{"cross_map_points", ValueVector{Value(static_cast<long long>(a))}},
          {"map_data", tile(12, 20, 3, TileData::City)}},
         true, false},
        {"points as a number beside a list", [&] {
             // The list is valid and brings B, but the points value is a bare number. A stays
             // although that number is its id.
             ValueMap m = answer({tile(12, 20, 3, TileData::City)});
             m["cross_map_points"] = static_cast<long long>(a);
             return m;
         }(),
         true, true},
        {"A listed, B brought", answer({tile(12, 20, 3, TileData::City)}, {a}), false, true},
        {"an id not stored", answer({}, {id(40, 40, 3)}), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the B brought by one case would still be found in the next.
        store()->resetAllData();
        store()->addTileDatas(answer({tile(10, 20, 3, TileData::City)}));
        store()->addTileDatas(c.answer);
        EXPECT_EQ(store()->getTileData(a) != nullptr, c.aStored);
        EXPECT_EQ(store()->getTileData(b) != nullptr, c.bStored);
    }
}

TEST_F(WorldDataManagerTilesTest, ATileListedAndBroughtInOneAnswerComesBackAsANewRecord) {
    const int64_t a = id(10, 20, 3);
    store()->addTileDatas(answer({tile(10, 20, 3, TileData::City, 4)}));
    const std::shared_ptr<TileData> former = store()->getTileData(a);
    ASSERT_NE(former, nullptr);

    // The id is both listed for dropping and present in map_data. The drop comes first and the
    // insert second; in the other order the tile would be missing afterwards.
    store()->addTileDatas(answer({tile(10, 20, 3, TileData::City, 9)}, {a}));
    const std::shared_ptr<TileData> now = store()->getTileData(a);
    ASSERT_NE(now, nullptr);
    // former keeps the old record alive, so the new one can't reuse its address and the comparison
    // is meaningful.
    EXPECT_NE(now, former);
    EXPECT_EQ(now->getLevel(), 9);
    EXPECT_EQ(former->getLevel(), 4);
}

TEST_F(WorldDataManagerTilesTest, AResetTileIsHiddenUntilALaterAnswerBringsTheSameRecordBack) {
    const int64_t a = id(10, 20, 3);
    store()->addTileDatas(answer({tile(10, 20, 3, TileData::City, 4)}));
    const std::shared_ptr<TileData> held = store()->getTileData(a);
    ASSERT_NE(held, nullptr);

    // The reset only sets the type to None: the record stays in the store with level 4, and
    // getTileData answers null for it. That is why the next answer refills the held record instead
    // of making another.
    store()->resetTileData(a);
    EXPECT_EQ(store()->getTileData(a), nullptr);
    EXPECT_EQ(held->getType(), TileData::None);
    EXPECT_EQ(held->getLevel(), 4);

    store()->addTileDatas(answer({tile(10, 20, 3, TileData::Camp, 2)}));
    EXPECT_EQ(store()->getTileData(a), held);
    EXPECT_EQ(held->getType(), TileData::Camp);

    // By its per-server tile too; an answer of type 0 hides it as well.
    store()->resetTileData(WorldPoint{10, 20, 3});
    EXPECT_EQ(store()->getTileData(a), nullptr);
    store()->addTileDatas(answer({tile(10, 20, 3, TileData::None)}));
    EXPECT_EQ(store()->getTileData(a), nullptr);
    store()->addTileDatas(answer({tile(10, 20, 3, TileData::City)}));
    EXPECT_EQ(store()->getTileData(a), held);
}

TEST_F(WorldDataManagerTilesTest, ResettingATileNotStoredChangesNothing) {
    store()->addTileDatas(answer({tile(10, 20, 3, TileData::City)}));
    // The reset must neither touch the neighbouring tile nor leave something behind that blocks a
    // later insert.
    store()->resetTileData(id(12, 20, 3));
    EXPECT_NE(store()->getTileData(id(10, 20, 3)), nullptr);
    // A later answer stores it as usual.
    store()->addTileDatas(answer({tile(12, 20, 3, TileData::City)}));
    EXPECT_NE(store()->getTileData(id(12, 20, 3)), nullptr);
}

TEST_F(WorldDataManagerTilesTest, ResetAllDataEmptiesTheTilesAndAHolderKeepsItsRecord) {
    store()->resetAllData();
    EXPECT_EQ(store()->getTileData(id(10, 20, 3)), nullptr);

    store()->addTileDatas(answer({tile(10, 20, 3, TileData::City, 4), tile(12, 20, 3, TileData::Camp)}));
    const std::shared_ptr<TileData> held = store()->getTileData(id(10, 20, 3));
    // Unlike resetTileData, this lets go of the records themselves and doesn't change them: the
    // held one keeps its level, and the next answer can't reach it.
    store()->resetAllData();
    EXPECT_EQ(store()->getTileData(id(10, 20, 3)), nullptr);
    EXPECT_EQ(store()->getTileData(id(12, 20, 3)), nullptr);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->getLevel(), 4);
    // The tile comes back as a new record.
    store()->addTileDatas(answer({tile(10, 20, 3, TileData::City, 5)}));
    EXPECT_NE(store()->getTileData(id(10, 20, 3)), held);
    EXPECT_EQ(held->getLevel(), 4);
}

// A thread re-reads the stored tiles while this one reads them: each read
// sees one whole fill, never a mix of two.
TEST_F(WorldDataManagerTilesTest, TilesRereadOnAnotherThreadAreReadWhole) {
    constexpr int kFills = 300;
    // Writes n into several fields of four tiles, at x = 0, 2, 4 and 6. Values from one fill
    // therefore agree, and two titles with different numbers would betray a mix.
    const auto fill = [](int n) {
        std::vector<ValueMap> tiles;
        for (int x = 0; x < 8; x += 2) {
            ValueMap t = tile(x, 0, 3, TileData::City, n);
            t["occupied_name"] = "name" + std::to_string(n);
            t["kingdom_titles"] = ValueVector{Value(ValueMap{{"kingdom_title", n}, {"world_server_id", 1}}),
                                              Value(ValueMap{{"kingdom_title", n}, {"world_server_id", 2}})};
            t["buff"] = ValueVector{Value(ValueMap{{"id", n}, {"buff_type", 4}})};
            t["monster_cfg"] = ValueMap{{"id", 301}, {"name", "monster" + std::to_string(n)}};
            tiles.push_back(std::move(t));
        }
        return answer(std::move(tiles));
    };
    // The records must exist before the thread starts; the later fills refill these same ones, so
    // the held pointers stay current.
    store()->addTileDatas(fill(0));
    std::vector<std::shared_ptr<TileData>> held;
    for (int x = 0; x < 8; x += 2) held.push_back(store()->getTileData(id(x, 0, 3)));

    std::atomic<bool> done{false};
    std::thread network([&] {
        for (int n = 1; n <= kFills; ++n) store()->addTileDatas(fill(n));
        done = true;
    });
    while (!done) {
        for (const std::shared_ptr<TileData>& t : held) {
            ASSERT_NE(t, nullptr);
            ASSERT_EQ(store()->getTileData(t->getId()), t);
            // Values are compared only within the result of one getter. Between two calls the
            // other thread may have brought in a later fill, so a title and a level needn't carry
            // the same n.
            const TileData::KingdomTitles titles = t->getKingdomTitles();
            ASSERT_EQ(titles.size(), 2u);
            EXPECT_EQ(titles[0].kingdomTitle, titles[1].kingdomTitle);
            EXPECT_EQ(t->getOccupiedName().rfind("name", 0), 0u);
            EXPECT_FALSE(t->getClientSignature().empty());
            const TileData::BuffMap buffs = t->getBuffs();
            ASSERT_EQ(buffs.size(), 1u);
            EXPECT_LE(buffs.begin()->second->getId(), kFills);
            ASSERT_NE(t->getMonsterDesc(), nullptr);
            EXPECT_EQ(t->getMonsterDesc()->getName().rfind("monster", 0), 0u);
            const int level = t->getLevel();
            EXPECT_GE(level, 0);
            EXPECT_LE(level, kFills);
        }
    }
    network.join();
    // After the join no fill is under way, so each record must show the last one, level 300.
    for (const std::shared_ptr<TileData>& t : held) EXPECT_EQ(t->getLevel(), kFills);
}

}  // namespace

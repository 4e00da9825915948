/*
 * Checks how a tile record is filled from the map a server sends, and what remains after a refill,
 * a copy or a change to a container. fromValueMap reads the keys, converts numbers and times, puts
 * defaults where a key is absent, and derives the id and the client signature. It also uses shared
 * state: the player's servers and time offset in GameUser, the engine clock, and the monster table
 * that is offered a described monster. The fixture therefore sets player and clock before each
 * test and resets both afterwards.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Config/World/MonsterDesc.h"
#include "Config/World/WorldConfigManager.h"
#include "Data/Effect/CityBuffData.h"
#include "Data/GameUser.h"
#include "Data/World/TileData.h"
#include "base/Value.h"
#include "core/Clock.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Titles = TileData::KingdomTitles;

// In milliseconds, while the tile maps below carry seconds. With the clock held here, update times
// can be compared exactly.
constexpr int64_t kNow = 1700000000000LL;
// Milliseconds added to the clock to get the server time, here 1700000000250.
constexpr int64_t kTimeDiff = 250;

// The player: account server 2, city in kingdom 5, user id "u1".
class TileDataRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(kNow);
        GameUser* user = GameUser::getInstance();
        user->setId("u1");
        // The two servers differ, so a default taken from the wrong one shows: user_server_id
        // falls back to 2 and server_id to 5.
        user->setServerId(2);
        user->setWorldServerId(5);
        user->setTimeDiff(kTimeDiff);
    }
    void TearDown() override {
        // User and clock are shared by the whole process; left as they are, player u1 and the
        // stopped time would carry over into later tests.
        GameUser* user = GameUser::getInstance();
        user->setId("");
        user->setServerId(0);
        user->setWorldServerId(0);
        user->setTimeDiff(0);
        engine::Clock::useSystemClock();
    }

    static ValueMap title(int kingdomTitle, int server) {
        return {{"kingdom_title", kingdomTitle}, {"world_server_id", server}};
    }
    static ValueMap buff(int id, int type) { return {{"id", id}, {"buff_type", type}}; }

    // A tile with every key the server sends.
    static ValueMap fullTile() {
        // Some entries test the reader's choices: cross_map_id is not the tile's id, the titles
        // are out of order, and two buffs share type 4. Power and kills need more than 32 bits.
        return {
            {"user_server_id", 9},  {"server_id", 7},         {"x", 12},
            {"y", 34},              {"cross_map_id", 5},      {"type", 2},
            {"occupied", "u2"},     {"occupied_name", "Ann"}, {"occupied_alliance", "a7"},
            {"alliance_short_name", "ALF"},                   {"alliance_name", "Alfa Lima"},
            {"level", 7},           {"is_guard", 1},          {"head", 1003},
            {"wild_value", 1000},   {"wild_gather_time", 1700000100}, {"wild_gather_value", 100.5},
            {"wild_gather_speed", 2.5}, {"reinforce", 3},     {"reinforce_max", 8},
            {"power", 123456789012LL}, {"kills", 98765432109LL}, {"a_banner1", 11},
            {"a_banner2", 12},      {"a_banner3", 13},        {"be_attack_time", 1700000200},
            {"be_attack_status", 3}, {"resource_tile_id", 901}, {"health", 40},
            {"health_max", 90},     {"monster_id", 301},      {"updatetime", 1700000300},
            {"research", ValueMap{{"atk", 2}}}, {"attack_streak", 4}, {"attack_buff_endtime", 1700000400},
            {"attack_effect", 6},   {"energy", 15},           {"is_open", true},
            {"has_capture", true},  {"tower_level", 5},       {"bounty", 2.5},
            {"hero_name", "Rook"},  {"hero_level", 30},       {"vip", 6},
            {"vip_status", 1},      {"privilege", 4},         {"kingdom_troops", ValueVector{Value(1), Value(2)}},
            {"kingdom_title", 4},
            {"kingdom_titles", ValueVector{Value(title(3, 7)), Value(title(1, 9)), Value(title(3, 2))}},
            {"monster_cfg", ValueMap{{"id", 301}, {"name", "Ogre"}, {"image", "ogre"}}},
            {"buff", ValueVector{Value(buff(1, 4)), Value(buff(2, 4)), Value(buff(3, 6))}},
        };
    }
    static std::shared_ptr<TileData> filled(const ValueMap& tile) {
        auto record = std::make_shared<TileData>();
        record->fromValueMap(tile);
        return record;
    }
};

TEST_F(TileDataRecordTest, ANewRecordStartsEmpty) {
    // The constructor alone leaves the server at 0; the player's servers come in only with
    // fromValueMap. The signature likewise stays empty until the first fill.
    const TileData tile;
    EXPECT_EQ(tile.getId(), 0);
    EXPECT_EQ(tile.getType(), TileData::None);
    EXPECT_EQ(tile.getServerId(), 0);
    EXPECT_EQ(tile.getOccupied(), "");
    EXPECT_EQ(tile.getClientSignature(), "");
    EXPECT_EQ(tile.getUpdatedAt(), 0);
    EXPECT_TRUE(tile.getKingdomTitles().empty());
    EXPECT_EQ(tile.getMonsterDesc(), nullptr);
    EXPECT_TRUE(tile.getBuffs().empty());
}

TEST_F(TileDataRecordTest, EveryFieldIsReadFromItsKey) {
    const std::shared_ptr<TileData> tile = filled(fullTile());
    EXPECT_EQ(tile->getUserServerId(), 9);
    EXPECT_EQ(tile->getServerId(), 7);
    EXPECT_EQ(tile->getX(), 12);
    EXPECT_EQ(tile->getY(), 34);
    // The id follows the position, not "cross_map_id".
    EXPECT_EQ(tile->getId(), TileData::generateId({12, 34, 7}));
    EXPECT_NE(tile->getId(), 5);
    EXPECT_FLOAT_EQ(tile->getVec3().x, 12);
    EXPECT_FLOAT_EQ(tile->getVec3().y, 34);
    EXPECT_FLOAT_EQ(tile->getVec3().z, 7);
    EXPECT_EQ(tile->getType(), TileData::City);
    EXPECT_EQ(tile->getOccupied(), "u2");
    EXPECT_EQ(tile->getOccupiedName(), "Ann");
    EXPECT_EQ(tile->getOccupiedAlliance(), "a7");
    EXPECT_EQ(tile->getOccupiedAllianceName(), "ALF");
    EXPECT_EQ(tile->getOccupiedAllianceFullName(), "Alfa Lima");
    EXPECT_EQ(tile->getLevel(), 7);
    EXPECT_EQ(tile->getIsGuard(), 1);
    EXPECT_EQ(tile->getHead(), 1003);
    // No key supplies this value: it is the clock plus the offset at the moment of the fill.
    EXPECT_EQ(tile->getUpdatedAt(), kNow + kTimeDiff);
    EXPECT_EQ(tile->getWildValue(), 1000);
    // Time keys hold seconds and the record keeps milliseconds: 1700000100 * 1000 = 1700000100000.
    EXPECT_EQ(tile->getWildGatherStartTime(), 1700000100000LL);
    EXPECT_DOUBLE_EQ(tile->getWildGatherValue(), 100.5);
    EXPECT_DOUBLE_EQ(tile->getWildGatherSpeed(), 2.5);
    EXPECT_EQ(tile->getReinforceCount(), 3);
    EXPECT_EQ(tile->getReinforceMax(), 8);
    EXPECT_EQ(tile->getPower(), 123456789012LL);
    EXPECT_EQ(tile->getKills(), 98765432109LL);
    EXPECT_EQ(tile->getFlagShape(), 11);
    EXPECT_EQ(tile->getFlagColor(), 12);
    EXPECT_EQ(tile->getFlagIcon(), 13);
    EXPECT_EQ(tile->getAttackedTime(), 1700000200000LL);
    EXPECT_EQ(tile->getAttackedStatus(), 3);
    EXPECT_EQ(tile->getResourceId(), 901);
    EXPECT_EQ(tile->getMonsterHealth(), 40);
    EXPECT_EQ(tile->getMonsterHealthMax(), 90);
    EXPECT_EQ(tile->getMonsterId(), 301);
    EXPECT_EQ(tile->getMonsterUpdateTime(), 1700000300000LL);
    EXPECT_EQ(tile->getMonsterResearch(), (ValueMap{{"atk", 2}}));
    EXPECT_EQ(tile->getMonsterAttackStreak(), 4);
    EXPECT_EQ(tile->getMonsterBuffEndTime(), 1700000400000LL);
    EXPECT_EQ(tile->getMonsterEffect(), 6);
    EXPECT_EQ(tile->getMonsterEnergy(), 15);
    EXPECT_TRUE(tile->isAllianceOpen());
    EXPECT_TRUE(tile->getHasCapture());
    EXPECT_EQ(tile->getTowerLevel(), 5);
    EXPECT_DOUBLE_EQ(tile->getBounty(), 2.5);
    EXPECT_EQ(tile->getHeroName(), "Rook");
    EXPECT_EQ(tile->getHeroLevel(), 30);
    EXPECT_EQ(tile->getVipLevel(), 6);
    EXPECT_EQ(tile->getVipStatus(), 1);
    EXPECT_EQ(tile->getPrivilege(), 4);
    EXPECT_EQ(tile->getKingdomTroops(), (ValueVector{Value(1), Value(2)}));
    EXPECT_EQ(tile->getKingdomTitle(), 4);
    // Pairs are ordered by title and then by server: {3, 7}, {1, 9}, {3, 2} in the map become {1,
    // 9}, {3, 2}, {3, 7}.
    EXPECT_EQ(tile->getKingdomTitles(), (Titles{{1, 9}, {3, 2}, {3, 7}}));
    ASSERT_NE(tile->getMonsterDesc(), nullptr);
    EXPECT_EQ(tile->getMonsterDesc()->getName(), "Ogre");
    // Twelve parts joined by underscores: server 7, x 12, y 34, type 2, level 7, attack status 3
    // standing between the flags is_guard and has_capture, bounty with six decimals, kingdom title
    // 4, monster id 301 and the monster's update time in milliseconds. A new order or number
    // format breaks this comparison.
    EXPECT_EQ(tile->getClientSignature(), "7_12_34_2_7_1_3_1_2.500000_4_301_1700000300000");
    // The first buff of a type stays.
    const TileData::BuffMap buffs = tile->getBuffs();
    // Three entries but two types: buff 2 shares type 4 with buff 1 and is dropped. A wrong size
    // ends the test here, before the lookups by type.
    ASSERT_EQ(buffs.size(), 2u);
    EXPECT_EQ(buffs.at(4)->getId(), 1);
    EXPECT_EQ(buffs.at(6)->getId(), 3);
}

// Each case refills a fully read record from a tile that lacks a key or
// carries it in another kind.
TEST_F(TileDataRecordTest, MissingAndWronglyTypedKeysTakeTheirDefaults) {
    struct Case {
        const char* name;
        ValueMap tile;
        std::function<void(const TileData&)> check;
    };
    // Among the titles, the entry 7 is no map and is skipped, while a key missing from a map reads
    // as 0, so {2, 0} and {0, 4} come out sorted as {0, 4}, {2, 0}. The largest int64 of seconds
    // times 1000 would overflow, so the result stays at that maximum. The explicit length 4 keeps
    // the NUL and the x in the occupant text; without it the string would end at "u2" and the case
    // would test nothing.
    const std::vector<Case> cases = {
        {"nothing at all",
         {},
         [](const TileData& t) {
             // The servers are the player's; everything else is empty.
             EXPECT_EQ(t.getUserServerId(), 2);
             EXPECT_EQ(t.getServerId(), 5);
             EXPECT_EQ(t.getX(), 0);
             EXPECT_EQ(t.getY(), 0);
             // The id is derived after the defaults are in place, so it uses the player's kingdom
             // 5 and not 0.
             EXPECT_EQ(t.getId(), TileData::generateId({0, 0, 5}));
             EXPECT_EQ(t.getType(), 0);
             EXPECT_EQ(t.getOccupied(), "");
             EXPECT_EQ(t.getOccupiedAllianceFullName(), "");
             EXPECT_EQ(t.getWildGatherStartTime(), 0);
             EXPECT_DOUBLE_EQ(t.getWildGatherSpeed(), 0.0);
             EXPECT_EQ(t.getPower(), 0);
             EXPECT_TRUE(t.getMonsterResearch().empty());
             EXPECT_FALSE(t.isAllianceOpen());
             EXPECT_FALSE(t.getHasCapture());
             EXPECT_EQ(t.getHeroName(), "");
             EXPECT_TRUE(t.getKingdomTroops().empty());
             EXPECT_EQ(t.getKingdomTitle(), 0);
             EXPECT_TRUE(t.getKingdomTitles().empty());
             EXPECT_EQ(t.getMonsterDesc(), nullptr);
             EXPECT_TRUE(t.getBuffs().empty());
             EXPECT_EQ(t.getUpdatedAt(), kNow + kTimeDiff);
             // The same twelve parts as for a full tile; only the server is not zero, and the
             // bounty still prints six decimals.
             EXPECT_EQ(t.getClientSignature(), "5_0_0_0_0_0_0_0_0.000000_0_0_0");
         }},
        {"numbers as texts",
         {{"x", "12"}, {"level", "7"}, {"power", "123456789012"}, {"wild_gather_time", "3"}, {"bounty", "1.5"}},
         [](const TileData& t) {
             // Texts are converted before any scaling: "3" is read as 3 seconds and becomes 3000
             // milliseconds.
             EXPECT_EQ(t.getX(), 12);
             EXPECT_EQ(t.getLevel(), 7);
             EXPECT_EQ(t.getPower(), 123456789012LL);
             EXPECT_EQ(t.getWildGatherStartTime(), 3000);
             EXPECT_DOUBLE_EQ(t.getBounty(), 1.5);
         }},
        {"a fraction where a whole number belongs", {{"level", 7.9}, {"x", 3.2}},
         [](const TileData& t) {
             // The fraction is cut off, not rounded: 7.9 gives 7.
             EXPECT_EQ(t.getLevel(), 7);
             EXPECT_EQ(t.getX(), 3);
         }},
        {"flags as numbers", {{"is_open", 1}, {"has_capture", 0}},
         [](const TileData& t) {
             EXPECT_TRUE(t.isAllianceOpen());
             EXPECT_FALSE(t.getHasCapture());
         }},
        {"containers of another kind",
         {{"research", 5}, {"kingdom_troops", "1|2"}, {"kingdom_titles", ValueMap{{"kingdom_title", 3}}},
          {"buff", ValueMap{{"buff_type", 4}}}, {"monster_cfg", "ogre"}},
         [](const TileData& t) {
             // A container key of another kind counts as absent: "1|2" is not split into troops,
             // and a single map is not taken as a list of one.
             EXPECT_TRUE(t.getMonsterResearch().empty());
             EXPECT_TRUE(t.getKingdomTroops().empty());
             EXPECT_TRUE(t.getKingdomTitles().empty());
             EXPECT_TRUE(t.getBuffs().empty());
             EXPECT_EQ(t.getMonsterDesc(), nullptr);
         }},
        {"titles with keys missing or not maps",
         {{"kingdom_titles", ValueVector{Value(ValueMap{{"kingdom_title", 2}}), Value(7),
                                          Value(ValueMap{{"world_server_id", 4}})}}},
         [](const TileData& t) { EXPECT_EQ(t.getKingdomTitles(), (Titles{{0, 4}, {2, 0}})); }},
        {"every time in seconds becomes milliseconds",
         {{"wild_gather_time", 2}, {"be_attack_time", 3}, {"updatetime", 4}, {"attack_buff_endtime", -5}},
         [](const TileData& t) {
             EXPECT_EQ(t.getWildGatherStartTime(), 2000);
             EXPECT_EQ(t.getAttackedTime(), 3000);
             EXPECT_EQ(t.getMonsterUpdateTime(), 4000);
             // Negative times are scaled like the others and not raised to 0.
             EXPECT_EQ(t.getMonsterBuffEndTime(), -5000);
         }},
        {"seconds too large for milliseconds are held at the bound",
         {{"updatetime", std::numeric_limits<int64_t>::max()}},
         [](const TileData& t) { EXPECT_EQ(t.getMonsterUpdateTime(), std::numeric_limits<int64_t>::max()); }},
        {"an occupant id holding a NUL is refused", {{"occupied", std::string("u2\0x", 4)}},
         [](const TileData& t) { EXPECT_EQ(t.getOccupied(), ""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from a full record makes a forgotten reset visible: a level that fromValueMap
        // left alone would still read 7 where the map has none.
        const std::shared_ptr<TileData> tile = filled(fullTile());
        tile->fromValueMap(c.tile);
        c.check(*tile);
    }
}

TEST_F(TileDataRecordTest, ARefillDropsTheTitlesBuffsAndMonsterItDoesNotCarry) {
    const std::shared_ptr<TileData> tile = filled(fullTile());
    // This second owner keeps the description alive once the tile lets go of it. The refill has to
    // change the tile's pointer and not write into the old object, or the name checked at the end
    // would be lost.
    const std::shared_ptr<MonsterDesc> held = tile->getMonsterDesc();
    ASSERT_NE(held, nullptr);

    // This map has no kingdom_titles, buff or monster_cfg key. A refill replaces the former state
    // and does not merge with it, so a partial map clears what it leaves out.
    tile->fromValueMap({{"x", 12}, {"y", 34}, {"server_id", 7}, {"type", 10}});
    EXPECT_TRUE(tile->getKingdomTitles().empty());
    EXPECT_TRUE(tile->getBuffs().empty());
    EXPECT_EQ(tile->getMonsterDesc(), nullptr);
    // A holder of the former description keeps it whole.
    EXPECT_EQ(held->getName(), "Ogre");
}

TEST_F(TileDataRecordTest, AMonsterIsOfferedToTheMonsterTableWhichKeepsAnIdItHolds) {
    WorldConfigManager* monsters = WorldConfigManager::getInstance();
    // The record itself is dropped at once; what counts is its effect on the table, whose entry
    // remains after the tile is gone.
    filled(fullTile());
    ASSERT_NE(monsters->getMonsterDesc(301), nullptr);
    EXPECT_EQ(monsters->getMonsterDesc(301)->getName(), "Ogre");

    ValueMap again = fullTile();
    // Same id, other name: the table refuses a second entry for 301, while the tile holds the
    // description from its own map. A lookup by id can therefore give another name than the tile
    // does.
    again["monster_cfg"] = ValueMap{{"id", 301}, {"name", "Troll"}};
    const std::shared_ptr<TileData> tile = filled(again);
    // The tile describes its own monster; the table keeps the first.
    EXPECT_EQ(tile->getMonsterDesc()->getName(), "Troll");
    EXPECT_EQ(monsters->getMonsterDesc(301)->getName(), "Ogre");
}

TEST_F(TileDataRecordTest, TheSignatureChangesWithWhatTheMapDraws) {
    const std::string base = filled(fullTile())->getClientSignature();
    struct Case {
        const char* key;
        Value value;
        bool changes;
    };
    // A false row marks a key outside the signature: names and power may change without changing
    // the text. The true rows alter keys that are part of it, even by a small step, such as
    // updatetime by one second.
    const std::vector<Case> cases = {
        {"occupied_name", Value("Bob"), false}, {"alliance_name", Value("Other"), false},
        {"power", Value(1), false},             {"level", Value(8), true},
        {"updatetime", Value(1700000301), true}, {"is_guard", Value(0), true},
        {"has_capture", Value(false), true},     {"bounty", Value(3.0), true},
        {"kingdom_title", Value(1), true},       {"monster_id", Value(302), true},
        {"be_attack_status", Value(0), true},    {"type", Value(3), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Starting again from the full map lets one key differ at a time.
        ValueMap tile = fullTile();
        tile[c.key] = c.value;
        EXPECT_EQ(filled(tile)->getClientSignature() != base, c.changes);
    }
}

TEST_F(TileDataRecordTest, TheUpdateTimeIsTheServerTimeOfEachFill) {
    // The updated_at key has no effect: the stamp is 1700000000250, not 5 or 5000.
    const std::shared_ptr<TileData> tile = filled({{"updated_at", 5}});
    EXPECT_EQ(tile->getUpdatedAt(), kNow + kTimeDiff);
    // The manual clock moves only on request, so the next stamp is exactly 1700000060250. Even an
    // empty map renews it.
    engine::Clock::advance(60000);
    tile->fromValueMap({});
    EXPECT_EQ(tile->getUpdatedAt(), kNow + 60000 + kTimeDiff);
}

TEST_F(TileDataRecordTest, ACopyTakesTheListedFieldsAndIsStampedNow) {
    const std::shared_ptr<TileData> original = filled(fullTile());
    // Without this step both records would carry the same stamp, and a stamp merely copied from
    // the original would go unnoticed.
    engine::Clock::advance(5000);
    // Copying is selective, so a copy is not a full substitute for its original. Whoever adds a
    // field to TileData has to decide whether the copy takes it; the two groups of checks below
    // record that choice for the present fields.
    const TileData copy(*original);

    EXPECT_EQ(copy.getX(), 12);
    EXPECT_EQ(copy.getY(), 34);
    EXPECT_EQ(copy.getServerId(), 7);
    EXPECT_EQ(copy.getId(), original->getId());
    EXPECT_EQ(copy.getType(), TileData::City);
    EXPECT_EQ(copy.getOccupied(), "u2");
    EXPECT_EQ(copy.getOccupiedName(), "Ann");
    EXPECT_EQ(copy.getOccupiedAlliance(), "a7");
    EXPECT_EQ(copy.getOccupiedAllianceName(), "ALF");
    EXPECT_EQ(copy.getOccupiedAllianceFullName(), "Alfa Lima");
    EXPECT_EQ(copy.getLevel(), 7);
    EXPECT_EQ(copy.getIsGuard(), 1);
    EXPECT_EQ(copy.getHead(), 1003);
    EXPECT_EQ(copy.getWildValue(), 1000);
    EXPECT_EQ(copy.getWildGatherStartTime(), 1700000100000LL);
    EXPECT_DOUBLE_EQ(copy.getWildGatherValue(), 100.5);
    EXPECT_DOUBLE_EQ(copy.getWildGatherSpeed(), 2.5);
    EXPECT_EQ(copy.getReinforceCount(), 3);
    EXPECT_EQ(copy.getReinforceMax(), 8);
    EXPECT_EQ(copy.getPower(), 123456789012LL);
    EXPECT_EQ(copy.getKills(), 98765432109LL);
    EXPECT_EQ(copy.getMonsterHealth(), 40);
    EXPECT_EQ(copy.getMonsterHealthMax(), 90);
    EXPECT_EQ(copy.getMonsterId(), 301);
    EXPECT_EQ(copy.getMonsterUpdateTime(), 1700000300000LL);
    EXPECT_TRUE(copy.getHasCapture());
    EXPECT_EQ(copy.getTowerLevel(), 5);
    EXPECT_DOUBLE_EQ(copy.getBounty(), 2.5);
    EXPECT_EQ(copy.getHeroName(), "Rook");
    EXPECT_EQ(copy.getHeroLevel(), 30);
    EXPECT_EQ(copy.getVipLevel(), 6);
    EXPECT_EQ(copy.getVipStatus(), 1);
    EXPECT_EQ(copy.getPrivilege(), 4);
    EXPECT_EQ(copy.getUpdatedAt(), kNow + 5000 + kTimeDiff);

    // Everything else keeps its start value.
    EXPECT_EQ(copy.getUserServerId(), 0);
    // The copy reports server 7 through getServerId while its vector keeps z at 0, so the two do
    // not agree as they do after a fill.
    EXPECT_FLOAT_EQ(copy.getVec3().z, 0);
    EXPECT_EQ(copy.getFlagShape(), 0);
    EXPECT_EQ(copy.getFlagColor(), 0);
    EXPECT_EQ(copy.getFlagIcon(), 0);
    EXPECT_EQ(copy.getAttackedTime(), 0);
    EXPECT_EQ(copy.getAttackedStatus(), 0);
    EXPECT_EQ(copy.getResourceId(), 0);
    EXPECT_TRUE(copy.getMonsterResearch().empty());
    EXPECT_EQ(copy.getMonsterAttackStreak(), 0);
    EXPECT_EQ(copy.getMonsterBuffEndTime(), 0);
    EXPECT_EQ(copy.getMonsterEffect(), 0);
    EXPECT_EQ(copy.getMonsterEnergy(), 0);
    EXPECT_FALSE(copy.isAllianceOpen());
    // The signature is not rebuilt for a copy. It stays empty and so differs from the original's,
    // although position, type and level are equal.
    EXPECT_EQ(copy.getClientSignature(), "");
    EXPECT_TRUE(copy.getKingdomTroops().empty());
    EXPECT_EQ(copy.getKingdomTitle(), 0);
    EXPECT_TRUE(copy.getKingdomTitles().empty());
    // Monster id 301 was copied above but its description was not, so a record can have a monster
    // id and a null description. Callers have to check the pointer.
    EXPECT_EQ(copy.getMonsterDesc(), nullptr);
    EXPECT_TRUE(copy.getBuffs().empty());
}

TEST_F(TileDataRecordTest, ContainerSettersAndGettersCopy) {
    TileData tile;
    Titles titles{{3, 1}};
    tile.setKingdomTitles(titles);
    // If the tile held a reference to the caller's list, the added {4, 2} would appear in it.
    titles.push_back({4, 2});
    EXPECT_EQ(tile.getKingdomTitles(), (Titles{{3, 1}}));

    Titles read = tile.getKingdomTitles();
    // The getter gives out a list of its own, so a change takes effect only when it goes back
    // through the setter.
    read.clear();
    EXPECT_EQ(tile.getKingdomTitles().size(), 1u);

    ValueVector troops{Value(1)};
    tile.setKingdomTroops(troops);
    troops.push_back(Value(2));
    EXPECT_EQ(tile.getKingdomTroops().size(), 1u);
}

}  // namespace

/*
 * Checks what a TileData reports for display: its kind, icon, name, gathered amounts, occupant,
 * kingdom titles and buffs. Except for the colour constants, each test builds a tile, from a value
 * map through the fixture's helper or, for gathering, through setters, and then compares the
 * getters with expected results. The getters also depend on state outside the tile, namely the
 * tile descriptions, the player's id and alliance, and the clock with its server offset. The
 * fixture therefore fixes that state before each test and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Config/World/TileDesc.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Effect/CityBuffData.h"
#include "Data/GameUser.h"
#include "Data/World/TileData.h"
#include "TileRecords.h"
#include "base/Value.h"
#include "core/Clock.h"

namespace {
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Milliseconds. The manual clock stands at this instant, so elapsed gathering time depends only on
// the start time and offset a case picks.
constexpr int64_t kNow = 1700000000000LL;
constexpr int kIronField = 900;    // a resource field of kind 2
constexpr int kFarm = 902;         // a resource field of kind 0
constexpr int kWolfDen = 901;      // a monster resource
// Must stay out of the descriptions registered in SetUp, because the cases using it rely on the
// lookup finding nothing.
constexpr int kUndescribed = 555;  // no description

class TileDataDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(kNow);
        GameUser::getInstance()->setId("u1");
        GameUser::getInstance()->setTimeDiff(0);
        TileDesc::addTileDesc({{"id", kIronField}, {"type", 2}, {"name", "Iron Field"}, {"icon", "res_iron"}});
        TileDesc::addTileDesc({{"id", kWolfDen}, {"type", 1}, {"name", "Wolf Den"}, {"icon", "res_den"}});
        TileDesc::addTileDesc({{"id", kFarm}, {"type", 0}, {"name", "Farm"}, {"icon", "res_farm"}});
    }
    void TearDown() override {
        // The player, the alliance and the clock are process-wide and some tests overwrite them,
        // so a value left behind would leak into whichever test runs next.
        emptyTablesAtTheEngineReset();
        AllianceDataManager::getInstance()->setAllianceId("");
        GameUser::getInstance()->setId("");
        GameUser::getInstance()->setTimeDiff(0);
        engine::Clock::useSystemClock();
    }
    // Takes the map by value, so a case table's const map is copied and only that copy is moved
    // from.
    static std::shared_ptr<TileData> tile(int type, ValueMap extra = {}) { return readTile(type, std::move(extra)); }
    static ValueMap monster(const std::string& name) { return {{"id", 301}, {"name", name}, {"image", "ogre"}}; }
};

TEST_F(TileDataDisplayTest, KindsComeFromTheTypeAndResourcesFromTheTileDescription) {
    struct Case {
        const char* name;
        int type;
        int resourceId;
        bool resource, monsterResource, monster, camp, city, kingdomCity;
    };
    // The resource flags follow the description, while the other kinds follow the tile's own type.
    // An empty tile on the iron field is thus still a resource, and a Food tile without a
    // description is not. The farm's kind is 0, which must count as a real kind and not as a
    // missing description. The wolf den has description type 1, which makes a monster resource and
    // excludes an ordinary one.
    const std::vector<Case> cases = {
        {"monster on a monster resource", TileData::Monster, kWolfDen, false, true, true, false, false, false},
        {"field without a description", TileData::Food, kUndescribed, false, false, false, false, false, false},
        {"field of kind 2", TileData::Food, kIronField, true, false, false, false, false, false},
        {"field of kind 0", TileData::Wood, kFarm, true, false, false, false, false, false},
        {"city", TileData::City, 0, false, false, false, false, true, false},
        {"camp", TileData::Camp, 0, false, false, false, true, false, false},
        {"kingdom city", TileData::KingdomCity, 0, false, false, false, false, false, true},
        {"an empty tile on a described field", TileData::None, kIronField, true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::shared_ptr<TileData> t = tile(c.type, {{"resource_tile_id", c.resourceId}});
        EXPECT_EQ(t->isResource(), c.resource);
        EXPECT_EQ(t->isMonsterResource(), c.monsterResource);
        EXPECT_EQ(t->isMonster(), c.monster);
        EXPECT_EQ(t->isCamp(), c.camp);
        EXPECT_EQ(t->isCity(), c.city);
        EXPECT_EQ(t->isKingdomCity(), c.kingdomCity);
    }
}

TEST_F(TileDataDisplayTest, WindowIconsByKindAndCityLevel) {
    struct Case {
        int type;
        int level;
        const char* icon;
    };
    // City levels are clamped to 1 through 20: 0 and -3 give city1, while 25 gives city20. Silver
    // and Stone share res4. Types with no icon give an empty string, as does the bare number 12.
    const std::vector<Case> cases = {
        {TileData::City, 0, "icon_worldmap_city1"},   {TileData::City, 1, "icon_worldmap_city1"},
        {TileData::City, -3, "icon_worldmap_city1"},  {TileData::City, 7, "icon_worldmap_city7"},
        {TileData::City, 19, "icon_worldmap_city19"}, {TileData::City, 20, "icon_worldmap_city20"},
        {TileData::City, 25, "icon_worldmap_city20"}, {TileData::Camp, 9, "icon_worldmap_camp"},
        {TileData::Wood, 1, "icon_worldmap_res1"},    {TileData::Iron, 1, "icon_worldmap_res2"},
        {TileData::Food, 1, "icon_worldmap_res3"},    {TileData::Silver, 1, "icon_worldmap_res4"},
        {TileData::Gold, 1, "icon_worldmap_res5"},    {TileData::Stone, 1, "icon_worldmap_res4"},
        {TileData::Monster, 1, ""},                   {TileData::KingdomCity, 1, ""},
        {TileData::None, 1, ""},                      {TileData::Blocked, 1, ""},
        {12, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " level " + std::to_string(c.level));
        EXPECT_EQ(tile(c.type, {{"level", c.level}})->getWindowIcon(), c.icon);
    }
}

TEST_F(TileDataDisplayTest, TypeNamesFallThroughToTheMonsterAndThenUnknown) {
    struct Case {
        const char* name;
        int type;
        ValueMap extra;
        const char* expected;
    };
    // Most cases carry a monster so that precedence shows. A camp's fixed name and a field's
    // description both win over it, an undescribed field falls back to it, and a city ignores it
    // and stays "Unknown".
    const std::vector<Case> cases = {
        {"camp", TileData::Camp, {{"monster_cfg", monster("Ogre")}}, "301200"},
        {"described field", TileData::Food, {{"resource_tile_id", kIronField}, {"monster_cfg", monster("Ogre")}},
         "Iron Field"},
        {"undescribed field with a monster", TileData::Food,
         {{"resource_tile_id", kUndescribed}, {"monster_cfg", monster("Ogre")}}, "Ogre"},
        {"undescribed field", TileData::Food, {{"resource_tile_id", kUndescribed}}, "Unknown"},
        {"monster", TileData::Monster, {{"monster_cfg", monster("Ogre")}}, "Ogre"},
        {"monster without a description", TileData::Monster, {}, "Unknown"},
        {"kingdom city", TileData::KingdomCity, {}, "Unknown"},
        {"city with a monster", TileData::City, {{"monster_cfg", monster("Ogre")}}, "Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tile(c.type, c.extra)->getTypeName(), c.expected);
    }
}

TEST_F(TileDataDisplayTest, GatheringGrowsWithTheServerClockUpToTheCap) {
    struct Case {
        const char* name;
        const char* occupant;
        double speed;
        double cap;
        int64_t startedMsAgo;
        int64_t timeDiff;
        int wild;
        double gathered;
        int remain;
    };
    // The gathered amount is speed times elapsed seconds, held between 0 and the cap: 2.5 over 10
    // s gives 25, and over 60 s gives 150, cut to 100. It is not limited by the field's content,
    // so 100 can be gathered from a field of 50, but the remainder then stops at 0. A remainder of
    // 1000 - 999.2 = 0.8 is reported as 1.
    const std::vector<Case> cases = {
        {"ten seconds at 2.5", "u2", 2.5, 100, 10000, 0, 1000, 25, 975},
        {"a minute reaches the cap", "u2", 2.5, 100, 60000, 0, 1000, 100, 900},
        {"nobody gathers", "", 2.5, 100, 10000, 0, 1000, 0, 1000},
        {"a start in the future", "u2", 2.5, 100, -10000, 0, 1000, 0, 1000},
        {"the server clock counts", "u2", 2.5, 100, 0, 10000, 1000, 25, 975},
        {"a fraction left rounds up", "u2", 99.92, 2000, 10000, 0, 1000, 999.2, 1},
        {"more gathered than the field holds", "u2", 10, 200, 10000, 0, 50, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The offset is added to the pinned clock: a start at kNow with an offset of 10000 ms
        // counts as ten seconds of gathering.
        GameUser::getInstance()->setTimeDiff(c.timeDiff);
        TileData t;
        t.setOccupied(c.occupant);
        t.setWildGatherSpeed(c.speed);
        t.setWildGatherValue(c.cap);
        // A negative startedMsAgo puts the start after kNow, which must yield nothing gathered and
        // not a negative amount.
        t.setWildGatherStartTime(kNow - c.startedMsAgo);
        t.setWildValue(c.wild);
        // The product is floating point, so it is compared with a tolerance; the remainder is a
        // whole number and must match exactly.
        EXPECT_NEAR(t.getGatheredValue(), c.gathered, 1e-6);
        EXPECT_EQ(t.getRemainValue(), c.remain);
    }
}

TEST_F(TileDataDisplayTest, TheOccupantIsThePlayerTheAllianceOrAnother) {
    struct Case {
        const char* name;
        const char* player;
        const char* playerAlliance;
        const char* occupant;
        const char* alliance;
        bool self;
        bool isFriend;
        engine::Color3B color;
    };
    // Two empty ids or two empty alliances must not count as a match, otherwise an unoccupied tile
    // would seem to be the player's and players without an alliance would be friends. The first
    // case is both self and friend, and shows that the self colour takes precedence.
    const std::vector<Case> cases = {
        {"the player in the own alliance", "u1", "a7", "u1", "a7", true, true, TileData::SELF_COLOR},
        {"the player", "u1", "", "u1", "", true, false, TileData::SELF_COLOR},
        {"an ally", "u1", "a7", "u2", "a7", false, true, TileData::FRIEND_COLOR},
        {"no alliance on either side", "u1", "", "u2", "", false, false, TileData::PLAYER_COLOR},
        {"player without an alliance", "u1", "", "u2", "a7", false, false, TileData::PLAYER_COLOR},
        {"another alliance", "u1", "a8", "u2", "a7", false, false, TileData::PLAYER_COLOR},
        {"nobody before the player's id is known", "", "", "", "", false, false, TileData::PLAYER_COLOR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameUser::getInstance()->setId(c.player);
        AllianceDataManager::getInstance()->setAllianceId(c.playerAlliance);
        const std::shared_ptr<TileData> t =
            tile(TileData::City, {{"occupied", c.occupant}, {"occupied_alliance", c.alliance}});
        EXPECT_EQ(t->isSelf(), c.self);
        EXPECT_EQ(t->isFriend(), c.isFriend);
        EXPECT_EQ(t->getTypeColor(), c.color);
    }
}

// The occupant test compares against these constants by name and would not notice a changed value,
// so their channels are pinned here.
TEST_F(TileDataDisplayTest, TheClassColours) {
    EXPECT_EQ(TileData::PLAYER_COLOR, engine::Color3B(255, 0, 0));
    EXPECT_EQ(TileData::SELF_COLOR, engine::Color3B(14, 201, 115));
    EXPECT_EQ(TileData::FRIEND_COLOR, engine::Color3B(47, 99, 240));
    EXPECT_EQ(TileData::DEFAULT_COLOR, engine::Color3B(168, 101, 15));
}

TEST_F(TileDataDisplayTest, AKingdomsTitleIsTheFirstHeldThere) {
    const auto title = [](int kingdomTitle, int server) {
        return Value(ValueMap{{"kingdom_title", kingdomTitle}, {"world_server_id", server}});
    };
    // Server 7 appears twice, with title 3 and then 5, and the earlier entry must win. Title 3 is
    // also held on server 2, so the lookup has to go by server and not by title. Servers without
    // an entry, here 4 and 0, give 0.
    const std::shared_ptr<TileData> t =
        tile(TileData::City, {{"kingdom_titles", ValueVector{title(3, 7), title(1, 9), title(3, 2), title(5, 7)}}});
    const struct {
        int server;
        int title;
    } cases[] = {{7, 3}, {9, 1}, {2, 3}, {4, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server);
        EXPECT_EQ(t->getKingdomTitle(c.server), c.title);
    }
}

TEST_F(TileDataDisplayTest, TheBuffsAreACopySharingTheBuffs) {
    const auto buff = [](int id, int type) { return Value(ValueMap{{"id", id}, {"buff_type", type}}); };
    const std::shared_ptr<TileData> t = tile(TileData::Monster, {{"buff", ValueVector{buff(1, 4), buff(2, 6)}}});
    // The map is keyed by buff type, not id: buff 1 is found under 4 and buff 2 under 6.
    const TileData::BuffMap first = t->getBuffs();
    ASSERT_EQ(first.size(), 2u);
    // Compares the pointers, not the contents, so both maps must refer to the same buff object.
    EXPECT_EQ(t->getBuffs().at(4), first.at(4));

    // The new buff reuses type 4 with another id, so the checks below can tell the old entry from
    // the new one. The earlier map must keep both entries and id 1, while the tile's own map is
    // replaced and not merged, which leaves type 6 gone.
    t->fromValueMap({{"type", TileData::Monster}, {"buff", ValueVector{buff(3, 4)}}});
    EXPECT_EQ(first.size(), 2u);
    EXPECT_EQ(first.at(4)->getId(), 1);
    ASSERT_EQ(t->getBuffs().size(), 1u);
    EXPECT_EQ(t->getBuffs().at(4)->getId(), 3);
}

}  // namespace

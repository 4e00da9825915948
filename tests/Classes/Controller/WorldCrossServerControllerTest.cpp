/*
 * Checks how odd server ids are laid out in a spiral on a 99 by 99 grid of kingdoms, and how tiles
 * convert between one kingdom's map and the joined map. The layout comes from one shared
 * controller, whose two maps index the same records by server id and by cell key. The conversions,
 * the validity test and the same-kingdom test go by those records, while opened, closed and known
 * states come from the player's own kingdom and the kingdom list. Tests that change the user or
 * that list put the state back at their end, because later tests see the same objects.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>

#include "Controller/WorldCrossServerController.h"
#include "Data/GameUser.h"
#include "KingdomList.h"
#include "core/Engine.h"

namespace {

// Returns the same instance for each test, so a cell wrongly overwritten in one test would show up
// in others too.
WorldCrossServerController& layout() { return *WorldCrossServerController::getInstance(); }

// Labels failures with the whole tile, since one wrong coordinate says little without the server
// id held in z.
std::string text(const WorldPoint& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

void expectTile(const WorldPoint& actual, float x, float y, float z) {
    EXPECT_FLOAT_EQ(actual.x, x) << text(actual);
    EXPECT_FLOAT_EQ(actual.y, y) << text(actual);
    EXPECT_FLOAT_EQ(actual.z, z) << text(actual);
}

// Size of one kingdom in tiles. A cell's corner on the joined map is (col * kW, row * kH), so x
// goes with the column and y with the row: the centre cell (49, 49) starts at (25088, 50176).
constexpr float kW = 512;
constexpr float kH = 1024;
const float kNaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace

TEST(WorldCrossServerControllerTest, SampleCellsOfTheSpiral) {
    // The first turn runs up, right, down, left and up again: 1 at (49, 49), 3 one row above, 5 to
    // its right, 9 at the lower right corner, 13 at the lower left, 17 at the upper left. Id 19
    // then steps up into the next ring at (47, 48). The last four cases are the corners of the
    // whole grid, 196 ids apart because a side takes 98 steps of 2.
    const struct {
        int server, row, col;
    } cases[] = {
        {1, 49, 49},  {3, 48, 49},  {5, 48, 50},     {7, 49, 50},     {9, 50, 50},     {11, 50, 49},
        {13, 50, 48}, {15, 49, 48}, {17, 48, 48},    {19, 47, 48},    {21, 47, 49},    {25, 47, 51},
        {19013, 0, 98}, {19209, 98, 98}, {19405, 98, 0}, {19601, 0, 0},
    };
    const auto& byServer = layout().getInfosByServerId();
    const auto& byCell = layout().getInfosByCell();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.server);
        const auto found = byServer.find(c.server);
        // Stops the test here, as the lines below dereference the iterator.
        ASSERT_NE(found, byServer.end());
        EXPECT_EQ(found->second->serverId, c.server);
        EXPECT_EQ(found->second->row, c.row);
        EXPECT_EQ(found->second->col, c.col);
        // Both maps share the one record.
        const auto cell = byCell.find(WorldCrossServerController::getInfoId(c.row, c.col));
        ASSERT_NE(cell, byCell.end());
        EXPECT_EQ(cell->second.get(), found->second.get());
    }
}

// Every odd id from 1 to 19601 has its own cell, each next id a neighbour of
// the one before, and the rings around the centre hold their id ranges.
TEST(WorldCrossServerControllerTest, TheSpiralFillsEveryCellOnceInOneWalk) {
    const auto& byServer = layout().getInfosByServerId();
    const auto& byCell = layout().getInfosByCell();
    // 99 rows by 99 columns give 9801 cells, and the ids 1, 3, ... 19601 are just as many.
    ASSERT_EQ(byServer.size(), 9801u);
    ASSERT_EQ(byCell.size(), 9801u);
    std::set<int> keys;
    const CrossServerViewInfo* previous = nullptr;
    int expectedId = 1;
    // The walk needs the map to iterate by ascending id; the check against expectedId fails at the
    // first gap, even id or wrong order.
    for (const auto& [server, info] : byServer) {
        ASSERT_EQ(server, expectedId);
        expectedId += 2;
        ASSERT_GE(info->row, 0);
        ASSERT_LE(info->row, 98);
        ASSERT_GE(info->col, 0);
        ASSERT_LE(info->col, 98);
        const int key = WorldCrossServerController::getInfoId(info->row, info->col);
        // A repeated key would mean that two servers share a cell. With 9801 distinct keys inside
        // the bounds, no cell is left empty.
        EXPECT_TRUE(keys.insert(key).second) << key;
        EXPECT_EQ(byCell.at(key).get(), info.get());
        if (previous != nullptr) {
            // A row and column distance that sums to 1 allows one straight step, so neither a
            // diagonal move nor a jump between rings passes.
            EXPECT_EQ(std::abs(info->row - previous->row) + std::abs(info->col - previous->col), 1) << server;
        }
        previous = info.get();

        // The ring is the larger of the two distances from the centre, which makes each ring a
        // square outline.
        const int ring = std::max(std::abs(info->row - 49), std::abs(info->col - 49));
        if (ring > 0) {
            // The square inside ring r has 2r - 1 cells a side and uses up the ids below 2 * (2r -
            // 1)^2. Ring 2 thus starts at 2 * 9 + 1 = 19 and ends at 2 * 25 - 1 = 49.
            EXPECT_GE(server, 2 * (2 * ring - 1) * (2 * ring - 1) + 1) << server;
            EXPECT_LE(server, 2 * (2 * ring + 1) * (2 * ring + 1) - 1) << server;
        }
    }
    for (int ring : {1, 2, 49}) {
        SCOPED_TRACE(ring);
        // A ring starts and ends on its top row, the end one column left of the start. Ring 49
        // runs from 18819 at (0, 1) round to 19601 at (0, 0).
        const auto& first = byServer.at(2 * (2 * ring - 1) * (2 * ring - 1) + 1);
        const auto& last = byServer.at(2 * (2 * ring + 1) * (2 * ring + 1) - 1);
        EXPECT_EQ(first->row, 49 - ring);
        EXPECT_EQ(first->col, 50 - ring);
        EXPECT_EQ(last->row, 49 - ring);
        EXPECT_EQ(last->col, 49 - ring);
    }
    EXPECT_EQ(byServer.at(19)->row, 47);
    EXPECT_EQ(byServer.at(49)->row, 47);
    EXPECT_EQ(byServer.at(18819)->row, 0);
    EXPECT_EQ(byServer.at(18819)->col, 1);
}

TEST(WorldCrossServerControllerTest, CellKeys) {
    // The key is row * 100 + col, so (49, 98) gives 4998. Columns stop at 98, which keeps the keys
    // of stored cells distinct and lets the key be split back.
    const struct {
        int row, col, key;
    } cases[] = {{0, 0, 0}, {0, 98, 98}, {49, 49, 4949}, {98, 0, 9800}, {98, 98, 9898}, {49, 98, 4998}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(WorldCrossServerController::getInfoId(c.row, c.col), c.key);
        // The vector carries the row in x and the column in y, the reverse of tile coordinates,
        // where x follows the column.
        const engine::Vec2 back = WorldCrossServerController::getInfoRowAndCol(c.key);
        EXPECT_FLOAT_EQ(back.x, static_cast<float>(c.row));
        EXPECT_FLOAT_EQ(back.y, static_cast<float>(c.col));
    }
}

TEST(WorldCrossServerControllerTest, AStoredCellIsNeverReplaced) {
    // Both calls name a server and a cell that are already taken, with the centre and the first
    // corner swapped. Accepting either one would break the pairing of the two maps.
    layout().initCrossServerViewInfo(1, 0, 0);
    layout().initCrossServerViewInfo(19601, 49, 49);
    EXPECT_EQ(layout().getInfosByServerId().size(), 9801u);
    EXPECT_EQ(layout().getInfosByServerId().at(1)->row, 49);
    EXPECT_EQ(layout().getInfosByCell().at(0)->serverId, 19601);
    EXPECT_EQ(layout().getInfosByCell().at(4949)->serverId, 1);
    // The conversions still go by the cells stored first.
    const engine::Vec2 centre = layout().getAllServerTile({0, 0, 1});
    EXPECT_FLOAT_EQ(centre.x, 49 * kW);
    EXPECT_FLOAT_EQ(centre.y, 49 * kH);
    expectTile(layout().getTile({0, 0}), 0, 0, 19601);
    expectTile(layout().getTile({49 * kW, 49 * kH}), 0, 0, 1);
}

TEST(WorldCrossServerControllerTest, PerServerToAllServerTile) {
    // The result is the cell's corner plus the tile's own offset: server 5 sits at row 48, column
    // 50, so (-4, 1100) becomes (50 * 512 - 4, 48 * 1024 + 1100). A server id without a cell gives
    // (0, 0), which is also the real position of tile (0, 0) in kingdom 19601, so the result alone
    // can't tell the two apart.
    const struct {
        WorldPoint tile;
        float x, y;
    } cases[] = {
        {{0, 0, 1}, 49 * kW, 49 * kH},
        {{256, 512, 1}, 49 * kW + 256, 49 * kH + 512},
        {{511, 1023, 19601}, 511, 1023},
        {{511, 1023, 19209}, 98 * kW + 511, 98 * kH + 1023},
        {{3, 5, 19405}, 3, 98 * kH + 5},
        // Fractions are kept; the server id is taken as its floor.
        {{10.25f, 20.5f, 3.9f}, 49 * kW + 10.25f, 48 * kH + 20.5f},
        // Off the kingdom's map the offset is still added.
        {{-4, 1100, 5}, 50 * kW - 4, 48 * kH + 1100},
        // Server ids without cell.
        {{10, 12, 2}, 0, 0},
        {{10, 12, 0}, 0, 0},
        {{10, 12, 19603}, 0, 0},
        {{10, 12, -1}, 0, 0},
        {{10, 12, kNaN}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.tile));
        const engine::Vec2 all = layout().getAllServerTile(c.tile);
        EXPECT_FLOAT_EQ(all.x, c.x);
        EXPECT_FLOAT_EQ(all.y, c.y);
    }
}

TEST(WorldCrossServerControllerTest, AllServerToPerServerTile) {
    // Column and row are the quotients by 512 and 1024, and the remainders become the tile. Both
    // are checked against the grid before a key is formed: x = 51200 is column 100, and row 0 with
    // column 100 would give key 100, which belongs to row 1, column 0. Positions outside yield (0,
    // 0, 0), where server 0 marks that there is no kingdom.
    const struct {
        engine::Vec2 all;
        WorldPoint tile;
    } cases[] = {
        {{49 * kW, 49 * kH}, {0, 0, 1}},
        {{511, 1023}, {511, 1023, 19601}},
        {{0, 0}, {0, 0, 19601}},
        {{50688 - 1, 101376 - 1}, {511, 1023, 19209}},
        {{49 * kW + 10.25f, 48 * kH + 20.5f}, {10.25f, 20.5f, 3}},
        // Division toward zero with a signed remainder.
        {{-0.5f, 100}, {-0.5f, 100, 19601}},
        {{3, -1.5f}, {3, -1.5f, 19601}},
        // The cell column and row past the last kingdom.
        {{50688, 0}, {0, 0, 0}},
        {{50688 + 511, 1000}, {0, 0, 0}},
        {{7, 101376}, {0, 0, 0}},
        {{7, 101376 + 1023}, {0, 0, 0}},
        // Far outside, where a cell key would name another cell.
        {{51200, 0}, {0, 0, 0}},
        {{-600, 2000}, {0, 0, 0}},
        {{100, -2000}, {0, 0, 0}},
        {{kNaN, 5}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.all.x) + ", " + std::to_string(c.all.y));
        expectTile(layout().getTile(c.all), c.tile.x, c.tile.y, c.tile.z);
    }
}

TEST(WorldCrossServerControllerTest, ConversionsAreInversesInEveryKingdom) {
    // First and last tiles, a fractional one and a mixed one; z is a placeholder that the loop
    // fills with the server id. The largest joined coordinate is below 2^17, so a float still
    // holds these quarters and halves exactly.
    const WorldPoint offsets[] = {{0, 0, 0}, {511, 1023, 0}, {256.5f, 512.25f, 0}, {1, 1022, 0}};
    for (const auto& [server, info] : layout().getInfosByServerId()) {
        // Taken by value, because z is overwritten for each kingdom.
        for (WorldPoint tile : offsets) {
            tile.z = static_cast<float>(server);
            const WorldPoint back = layout().getTile(layout().getAllServerTile(tile));
            ASSERT_FLOAT_EQ(back.x, tile.x) << server;
            ASSERT_FLOAT_EQ(back.y, tile.y) << server;
            ASSERT_FLOAT_EQ(back.z, tile.z) << server;
        }
    }
}

TEST(WorldCrossServerControllerTest, TileValidity) {
    // A tile is valid when its floored x and y lie on the 512 by 1024 map, have the same parity,
    // and the floored server id has a cell. Flooring makes -0.5 into -1 and rejects it, although
    // getTile assigns that same position to kingdom 19601.
    const struct {
        WorldPoint tile;
        bool valid;
    } cases[] = {
        {{10, 12, 1}, true},
        {{11, 13, 1}, true},
        {{0, 0, 19601}, true},
        {{511, 1023, 19209}, true},
        {{10.9f, 12.2f, 7.5f}, true},  // floors (10, 12, 7)
        {{10, 11, 1}, false},          // parity differs
        {{0.5f, 1, 1}, false},
        {{512, 0, 1}, false},
        {{0, 1024, 1}, false},
        {{-1, 1, 1}, false},
        {{-0.5f, 100, 19601}, false},  // floor -1
        {{10, 12, 2}, false},
        {{10, 12, 0}, false},
        {{10, 12, 19603}, false},
        {{kNaN, 12, 1}, false},
        {{10, 12, std::numeric_limits<float>::infinity()}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.tile));
        EXPECT_EQ(layout().isTileValid(c.tile), c.valid);
        // The overload with three numbers has to agree with the one taking a point.
        EXPECT_EQ(layout().isTileValid(c.tile.x, c.tile.y, c.tile.z), c.valid);
    }
}

// Validity follows the layout only, not the kingdom states.
TEST(WorldCrossServerControllerTest, ValidityIgnoresTheKingdomStates) {
    // Each pair is a server id and a status, 1 for opened and 0 for closed. Kingdom 2 stays
    // invalid though opened, as even ids have no cell; 7 stays valid though closed, and 9 though
    // not listed.
    kingdom_list::list({{2, 1}, {7, 0}});
    EXPECT_FALSE(layout().isTileValid({10, 12, 2}));
    EXPECT_TRUE(layout().isTileValid({10, 12, 7}));
    EXPECT_TRUE(layout().isTileValid({10, 12, 9}));
    kingdom_list::clear();
}

// The kingdom states come from the player's own kingdom and the world data
// store's kingdom list, as the server list answer fills it.
TEST(WorldCrossServerControllerTest, KingdomStatesFollowTheOwnKingdomAndTheKingdomList) {
    GameUser* user = GameUser::getInstance();
    // Kept so that the last line can restore it; the user object outlives this test.
    const int ownBefore = user->getWorldServerId();
    user->setWorldServerId(9);
    kingdom_list::list({{5, 1}, {7, 0}, {11, 2}, {9, 0}, {6, 1}});
    // Known, opened and closed are separate answers: status 2 makes a kingdom known but neither
    // opened nor closed. The own kingdom counts as opened whatever the list says, and a listed id
    // needs no cell, as 6 shows.
    const struct {
        const char* what;
        int server;
        bool known, opened, closed;
    } cases[] = {
        {"listed opened", 5, true, true, false},
        {"listed closed", 7, true, false, true},
        {"listed with another status", 11, true, false, false},
        {"own kingdom, even listed closed", 9, true, true, false},
        {"an even id the list opens", 6, true, true, false},
        {"not listed", 13, false, false, false},
        {"no kingdom", 0, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(layout().hasServer(c.server), c.known);
        EXPECT_EQ(layout().isServerOpened(c.server), c.opened);
        EXPECT_EQ(layout().isServerClosed(c.server), c.closed);
    }
    // The war-zone cell hides in a kingdom that is not opened.
    EXPECT_TRUE(layout().shouldHideWarZoneArea(7, 256, 512));
    // These two change one thing each from the hidden case: first the kingdom, to the opened 5,
    // then the tile, to x = 127.
    EXPECT_FALSE(layout().shouldHideWarZoneArea(5, 256, 512));
    EXPECT_FALSE(layout().shouldHideWarZoneArea(7, 127, 512));

    // A later list re-reads an entry; the store's reset forgets them all.
    kingdom_list::list({{7, 1}});
    EXPECT_TRUE(layout().isServerOpened(7));
    kingdom_list::clear();
    EXPECT_FALSE(layout().hasServer(5));
    // The own kingdom doesn't depend on the list, so clearing the list leaves it known.
    EXPECT_TRUE(layout().hasServer(9));
    user->setWorldServerId(ownBefore);
}

TEST(WorldCrossServerControllerTest, SameServerOfTwoAllServerTiles) {
    // Tiles are compared by the kingdom they convert to. Two outside positions both give server 0
    // and so count as the same, while x = -0.5 truncates to column 0 and shares kingdom 19601 with
    // the origin.
    const struct {
        engine::Vec2 a, b;
        bool same;
    } cases[] = {
        {{49 * kW, 49 * kH}, {49 * kW + 511.5f, 49 * kH + 1023.5f}, true},
        {{49 * kW - 1, 49 * kH}, {49 * kW, 49 * kH}, false},   // kingdoms 15 and 1
        {{49 * kW, 49 * kH - 0.5f}, {49 * kW, 49 * kH}, false},  // kingdoms 3 and 1
        {{50688, 0}, {7, 101376}, true},                        // both outside every kingdom
        {{50688, 0}, {0, 0}, false},
        {{-0.5f, 3}, {0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.a.x) + ", " + std::to_string(c.a.y));
        EXPECT_EQ(layout().isAllServerTileInSameServer(c.a, c.b), c.same);
        EXPECT_EQ(layout().isAllServerTileInSameServer(c.b, c.a), c.same);
    }
}

TEST(WorldCrossServerControllerTest, AnEngineResetKeepsTheLayout) {
    // The layout has to survive, since the tests don't rebuild it after a reset.
    engine::Engine::reset();
    EXPECT_EQ(layout().getInfosByServerId().size(), 9801u);
    EXPECT_TRUE(layout().isTileValid({10, 12, 1}));
}

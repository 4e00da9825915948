/*
 * Checks the arithmetic that packs a world tile into one 64-bit id and unpacks it again. A kingdom
 * has 512 columns and 1024 rows, and a layout of 99 by 99 cells places kingdoms on one all-server
 * grid, where id = row * 100000 + column. Encoding goes from the per-server tile through that grid
 * to the id, and decoding takes the same path back. Further cases cover the older 32-bit key, the
 * coordinate bounds, the border test and the comparison with the player's kingdom held in the
 * shared GameUser.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Data/GameUser.h"
#include "Data/World/TileData.h"

namespace {

// Larger than the grid's 50688 columns, so a column inside the grid cannot spill into the row.
// Being 64-bit, it also keeps the products below from overflowing an int.
constexpr int64_t kRow = 100000;

std::string text(const WorldPoint& p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

// The per-server tile of an id, whole and by component.
void expectTileOfId(int64_t id, int32_t x, int32_t y, int32_t server) {
    const WorldPoint tile = TileData::getTileById(id);
    EXPECT_FLOAT_EQ(tile.x, static_cast<float>(x)) << text(tile);
    EXPECT_FLOAT_EQ(tile.y, static_cast<float>(y)) << text(tile);
    EXPECT_FLOAT_EQ(tile.z, static_cast<float>(server)) << text(tile);
    EXPECT_EQ(TileData::getXById(id), x);
    EXPECT_EQ(TileData::getYById(id), y);
    EXPECT_EQ(TileData::getServerIdById(id), server);
}

}  // namespace

// The centre kingdom's kingdom city already needs more than 32 bits.
TEST(TileDataIdTest, TheCentreKingdomsCityHasAWideIdThatSplitsBack) {
    const int64_t id = TileData::generateId({256, 512, 1});
    // Server 1 has cell (49, 49): row 50176 + 512 = 50688 and column 25088 + 256 = 25344 give
    // 5068825344, above 2^32 = 4294967296.
    const int64_t expected = (49 * 1024 + 512) * kRow + 49 * 512 + 256;
    EXPECT_EQ(id, expected);
    EXPECT_GT(id, int64_t{1} << 32);

    const engine::Vec2 all = TileData::getAllServerTileById(id);
    EXPECT_FLOAT_EQ(all.x, 49 * 512 + 256);
    EXPECT_FLOAT_EQ(all.y, 49 * 1024 + 512);
    expectTileOfId(id, 256, 512, 1);
}

TEST(TileDataIdTest, IdsOfAllServerTilesAreFloored) {
    // Flooring and cutting off the fraction differ only below zero: column -0.5 becomes -1, so the
    // id is 10000000 - 1 = 9999999. The second case is the last tile of the grid.
    const struct {
        engine::Vec2 all;
        int64_t id;
    } cases[] = {
        {{0, 0}, 0},
        {{50688 - 1, 101376 - 1}, (101376 - 1) * kRow + 50688 - 1},
        {{10.9f, 20.2f}, 20 * kRow + 10},
        {{10, 20}, 20 * kRow + 10},
        {{-0.5f, 100}, 100 * kRow - 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(TileData::generateIdByAllServerTile(c.all), c.id);
    }
}

TEST(TileDataIdTest, PerServerTilesEncodeThroughTheLayout) {
    // Server 19601 has cell (0, 0), 19209 the opposite corner (98, 98), and server 3 column 49 in
    // row 48. The 0 for a server without a cell is also the id of tile (0, 0) of 19601, so 0 alone
    // does not tell the two apart.
    const struct {
        WorldPoint tile;
        int64_t id;
    } cases[] = {
        {{0, 0, 1}, 49 * 1024 * kRow + 49 * 512},
        {{511, 1023, 19601}, 1023 * kRow + 511},
        {{511, 1023, 19209}, (101376 - 1) * kRow + 50688 - 1},
        {{10.9f, 20.2f, 3}, (48 * 1024 + 20) * kRow + 49 * 512 + 10},
        // A server id without cell gives the all-server tile (0, 0).
        {{10, 20, 2}, 0},
        {{10, 20, 0}, 0},
        {{10, 20, 19603}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.tile));
        EXPECT_EQ(TileData::generateId(c.tile), c.id);
    }
}

TEST(TileDataIdTest, IdsSplitBackIntoTheirTiles) {
    const WorldPoint tiles[] = {
        {0, 0, 1},        {256, 512, 1},  {511, 1023, 19601}, {511, 1023, 19209},
        {0, 1022, 19405}, {300, 2, 19013}, {17, 33, 25},      {510, 0, 9},
    };
    for (const WorldPoint& tile : tiles) {
        SCOPED_TRACE(text(tile));
        expectTileOfId(TileData::generateId(tile), static_cast<int32_t>(tile.x), static_cast<int32_t>(tile.y),
                       static_cast<int32_t>(tile.z));
    }
}

TEST(TileDataIdTest, IdsOutsideEveryKingdomGiveTheEmptyTile) {
    // Column 50688 is 99 * 512 and would start a cell with index 99, while the indexes end at 98;
    // rows do the same at 99 * 1024 = 101376.
    const int64_t ids[] = {
        7 * kRow + 50688,              // the column past the last kingdom
        101376 * kRow + 7,             // the row past the last kingdom
        (101376 + 1023) * kRow + 50688 + 511,
    };
    for (const int64_t id : ids) {
        SCOPED_TRACE(id);
        expectTileOfId(id, 0, 0, 0);
    }
}

TEST(TileDataIdTest, OldIdsKeyATileWithinOneKingdom) {
    // The key is i + j * 2000, so it is unique only while i stays below 2000: (1999, 0) gives 1999
    // and (0, 1) the next value.
    const struct {
        int32_t i, j, id;
    } cases[] = {{7, 3, 7 + 3 * 2000}, {0, 0, 0}, {511, 1023, 511 + 1023 * 2000}, {1999, 0, 1999}, {0, 1, 2000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(TileData::generateOldId(c.i, c.j), c.id);
    }
    // The same position in two kingdoms shares its old id, not its tile id.
    const int64_t first = TileData::generateId({7, 3, 1});
    const int64_t second = TileData::generateId({7, 3, 19601});
    EXPECT_NE(first, second);
    EXPECT_EQ(TileData::generateOldId(TileData::getXById(first), TileData::getYById(first)),
              TileData::generateOldId(TileData::getXById(second), TileData::getYById(second)));
}

TEST(TileDataIdTest, ColumnAndRowBounds) {
    const struct {
        int32_t value;
        bool column, row;
    } cases[] = {
        {-1, false, false}, {0, true, true}, {1, true, true},       {511, true, true},
        {512, false, true}, {1023, false, true}, {1024, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(TileData::TileDataXIsValid(c.value), c.column);
        EXPECT_EQ(TileData::TileDataYIsValid(c.value), c.row);
    }
}

TEST(TileDataIdTest, BorderLinesOfAKingdomWhateverItsServer) {
    // Coordinates lose their fraction before the comparison: 511.5 counts as the last column and
    // 0.5 as column 0.
    const struct {
        float x, y;
        bool border;
    } cases[] = {
        {0, 500, true},  {511, 3, true},   {38, 0, true},      {37, 1023, true}, {511.5f, 9, true},
        {1, 1, false},   {510, 1022, false}, {0.5f, 1.5f, true}, {256, 512, false},
    };
    for (const float server : {1.0f, 2.0f, 0.0f, 19601.0f}) {
        for (const auto& c : cases) {
            const WorldPoint tile{c.x, c.y, server};
            SCOPED_TRACE(text(tile));
            EXPECT_EQ(TileData::TileInBoundryLine(tile), c.border);
        }
    }
}

// The player's kingdom is where the city stands, not the account's server.
TEST(TileDataIdTest, OtherServerIsTheCitysKingdomNotTheAccounts) {
    GameUser* user = GameUser::getInstance();
    user->setServerId(3);
    user->setWorldServerId(7);
    // The third component is the server, and 7.9 counts as 7. Server 3 is the account's own and
    // still gives true.
    const struct {
        WorldPoint tile;
        bool other;
    } cases[] = {
        {{10, 12, 7}, false}, {{0, 0, 7}, false},  {{511, 1023, 7}, false}, {{256, 512, 7.9f}, false},
        {{10, 12, 3}, true},  {{10, 12, 1}, true}, {{10, 12, 0}, true},     {{10, 12, 8}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(text(c.tile));
        EXPECT_EQ(TileData::TileInOtherServer(c.tile), c.other);
    }
    // GameUser is one shared instance, so these values would otherwise reach later tests.
    user->setServerId(0);
    user->setWorldServerId(0);
}

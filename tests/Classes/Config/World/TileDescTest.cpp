/*
 * Checks how tile descriptions are read from rows and kept in a registry reached through static
 * functions of TileDesc. Rows arrive by two ways with different rules: loadTileDesc takes the
 * table's rows and leaves an id alone if it is already held, while addTileDesc puts in a pushed
 * row and replaces what was there. The registry outlives a single test, so the fixture empties the
 * tables through an engine reset after each one.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include <vector>

#include "../OneTable.h"
#include "../TableDatabaseFile.h"
#include "Config/ConfigController.h"
#include "Config/World/TileDesc.h"

namespace {
class TileDescTest : public ::testing::Test {
protected:
    void TearDown() override { emptyTablesAtTheEngineReset(); }
};
}  // namespace

TEST_F(TileDescTest, RowReadsEveryColumnAndMaterialIdsAreThePipePieces) {
    // Only the pipe splits the text, and a piece that is no number reads as 0. So "5;7" is one
    // piece whose reading stops at the semicolon, giving 5, and an empty text is one empty piece,
    // giving {0} and not an empty list.
    const struct {
        engine::ValueMap row;
        std::vector<int> materialIds;
    } cases[] = {
        {{{"id", "1"}, {"icon_material", "5|7"}}, {5, 7}},
        {{{"id", "1"}, {"icon_material", ""}}, {0}},
        {{{"id", "1"}, {"icon_material", "5|x"}}, {5, 0}},
        {{{"id", "1"}, {"icon_material", "5;7"}}, {5}},
        {{{"id", "1"}}, {0}},  // built from the text, which reads as ""
    };
    for (const auto& c : cases) {
        TileDesc desc;
        desc.fromValueMap(c.row);
        EXPECT_EQ(desc.getMaterialIds(), c.materialIds) << desc.getIconMaterial();
    }

    TileDesc desc;
    desc.fromValueMap({{"id", "12"}, {"type", "1"}, {"name", "mine"}, {"icon", "tile_12"}});
    EXPECT_EQ(desc.getId(), 12);
    EXPECT_EQ(desc.getType(), 1);
    EXPECT_EQ(desc.getName(), "mine");
    EXPECT_EQ(desc.getIcon(), "tile_12");
    EXPECT_EQ(desc.getIconMaterial(), "");
}

// Rows "1" and "01" are two records of the table and one id of the registry.
TEST_F(TileDescTest, ALoadKeepsTheDescriptionAlreadyHeldUnderAnId) {
    // Id 3 is taken before the load, so the row named "table" must lose. The second load finds the
    // ids held and changes nothing.
    TileDesc::addTileDesc({{"id", 3}, {"name", "pushed"}});
    ASSERT_TRUE(one_table::read(TileDesc::TABLE_NAME, {{{"id", "1"}, {"name", "first"}},
                                                       {{"id", "01"}, {"name", "second"}},
                                                       {{"id", "2"}},
                                                       {{"id", "3"}, {"name", "table"}}}));
    TileDesc::loadTileDesc();
    TileDesc::loadTileDesc();
    EXPECT_EQ(TileDesc::getTileDesc(1)->getName(), "first");
    EXPECT_NE(TileDesc::getTileDesc(2), nullptr);
    EXPECT_EQ(TileDesc::getTileDesc(3)->getName(), "pushed");
    EXPECT_EQ(TileDesc::getTileDesc(4), nullptr);
}

TEST_F(TileDescTest, APushedRowReplacesTheDescriptionOfItsId) {
    ASSERT_TRUE(one_table::read(TileDesc::TABLE_NAME, {{{"id", "1"}, {"type", "0"}, {"icon_material", "5"}}}));
    TileDesc::loadTileDesc();
    const auto before = TileDesc::getTileDesc(1);
    // This row has no icon_material, and the ids go from {5} to {0}: the record is replaced whole,
    // with nothing merged from the old one.
    TileDesc::addTileDesc({{"id", 1}, {"type", 2}});
    TileDesc::addTileDesc({{"id", 4}, {"type", 1}});
    ASSERT_NE(TileDesc::getTileDesc(1), nullptr);
    EXPECT_EQ(TileDesc::getTileDesc(1)->getType(), 2);
    EXPECT_EQ(TileDesc::getTileDesc(1)->getMaterialIds(), std::vector<int>{0});
    EXPECT_EQ(before->getType(), 0);  // a holder keeps the old description
    EXPECT_EQ(TileDesc::getTileDesc(4)->getType(), 1);
}

TEST_F(TileDescTest, LoadReadsTableTileAndAMissingTableChangesNothing) {
    TileDesc::addTileDesc({{"id", 9}});
    TileDesc::loadTileDesc();  // no database yet
    EXPECT_NE(TileDesc::getTileDesc(9), nullptr);

    TableDatabaseFile database;
    ASSERT_TRUE(database.write(R"(<database>
  <table name="tile"><row id="1" type="1" icon_material="1001|1002"/></table>
</database>)"));
    // The load above found no table and left id 9 in place; the rows can be read once the
    // controller has loaded the database.
    ConfigController::getInstance()->loadConfig();
    TileDesc::loadTileDesc();
    ASSERT_NE(TileDesc::getTileDesc(1), nullptr);
    EXPECT_EQ(TileDesc::getTileDesc(1)->getMaterialIds(), (std::vector<int>{1001, 1002}));
    EXPECT_NE(TileDesc::getTileDesc(9), nullptr);
}

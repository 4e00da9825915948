/*
 * Checks MaterialDesc records that come from a table load or a pushed row. Both ways store into
 * one static map keyed by id, which the fixture empties before and after each test. Rows must be
 * supplied before loadMaterialDesc runs, and the getters then read the stored records.
 */
#include <gtest/gtest.h>

#include "TableReset.h"

#include "../TableLoads.h"
#include "Config/Equipment/MaterialDesc.h"

namespace {
class MaterialDescTest : public ::testing::Test {
protected:
    void SetUp() override { emptyTablesAtTheEngineReset(); }
    void TearDown() override { emptyTablesAtTheEngineReset(); }
};
}  // namespace

TEST_F(MaterialDescTest, ReadsEveryFieldAndDefaults) {
    ASSERT_TRUE(readTableOfRows(
        MaterialDesc::TABLE_NAME,
        {{{"id", "50102"}, {"type", "1"}, {"color", "2"}, {"name", "n"}, {"description", "d"}, {"icon", "i"}},
         {{"id", "50200"}}}));
    MaterialDesc::loadMaterialDesc();
    const auto desc = MaterialDesc::getMaterialDesc(50102);
    ASSERT_NE(desc, nullptr);
    EXPECT_EQ(desc->getType(), 1);
    EXPECT_EQ(desc->getColor(), 2);
    EXPECT_EQ(desc->getName(), "n");
    EXPECT_EQ(desc->getDescription(), "d");
    EXPECT_EQ(desc->getIcon(), "i");

    // A row with nothing but an id is still stored: its missing numbers read as 0 and its missing
    // icon as empty text. An id without a row gives null instead.
    const auto bare = MaterialDesc::getMaterialDesc(50200);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getType(), 0);
    EXPECT_EQ(bare->getColor(), 0);
    EXPECT_EQ(bare->getIcon(), "");
    EXPECT_EQ(MaterialDesc::getMaterialDesc(1), nullptr);
    EXPECT_EQ(MaterialDesc::getMaterialDescs().size(), 2u);
}

// The two sources differ on a duplicate id: a load leaves the held record alone, while a push
// replaces it without adding a second entry. The repeated load still finds the rows "a" and "b",
// yet "pushed" must survive.
TEST_F(MaterialDescTest, LoadKeepsTheFirstRowOfAnIdAndAPushReplacesIt) {
    ASSERT_TRUE(
        readTableOfRows(MaterialDesc::TABLE_NAME, {{{"id", "7"}, {"name", "a"}}, {{"id", "7"}, {"name", "b"}}}));
    MaterialDesc::loadMaterialDesc();
    EXPECT_EQ(MaterialDesc::getMaterialDesc(7)->getName(), "a");

    MaterialDesc::addMaterialDesc({{"id", 7}, {"name", "pushed"}, {"color", 4}});
    EXPECT_EQ(MaterialDesc::getMaterialDesc(7)->getName(), "pushed");
    EXPECT_EQ(MaterialDesc::getMaterialDesc(7)->getColor(), 4);
    EXPECT_EQ(MaterialDesc::getMaterialDescs().size(), 1u);
    // A later load keeps the record held.
    MaterialDesc::loadMaterialDesc();
    EXPECT_EQ(MaterialDesc::getMaterialDesc(7)->getName(), "pushed");
}
